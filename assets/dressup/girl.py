"""The four girls in the pieces that dress-up moves, swaps and hides."""

from artkit import *
from bake.recipes import Picture
from cast import BLOND, BOB, BRAIDS, DRESS_UP_GIRLS, PUFFS, face, hair

from .figure import (ANKLE, BODY, FOOT_X, GROUND, HEAD, WRIST, belt, bodice, buttons, collar, hole, on_arms, on_feet,
                     sleeves, trousers, window)

ZOOM = 1.2  # Of the cast's sketches.
MIDDLE = -89

# Where the scene puts the left and the right one.
EARS = {"left": (13, 70), "right": (183, 73)}
WHITES = {"left": (55, 84), "right": (138, 87)}
LIDS = {"left": (54, 89), "right": (140, 89)}
PUPILS = {"left": (54, 87), "right": (139, 88)}
BROWS = {"left": (57, 121), "right": (137, 120)}


def on_head(*parts):
    return at(0, MIDDLE, parts, scale=ZOOM / face.ZOOM)


def body(girl):
    """Never undressed: she has a T-shirt, shorts and socks of her own."""
    rim = face.skin_edge(girl)

    def skin(path, *inside):
        return shape(path, girl.skin, inside, fill=girl.skin, outline=rim)

    hand = skin(f"M-14 {WRIST - 6}C-20 {WRIST + 4} -28 {WRIST + 14} -22 {WRIST + 19}Q-18 {WRIST + 21} -14 {WRIST + 17}"
                f"C-14 {WRIST + 40} 19 {WRIST + 40} 17 {WRIST + 12}L14 {WRIST - 6}L16 20H-16z",
                line(f"M-2 {WRIST + 26}v8M7 {WRIST + 25}v8", rim, 1.8, 0.6))
    leg = skin(f"M7 190H54C55 250 50 280 {FOOT_X + 15} {ANKLE}H{FOOT_X - 15}C11 280 7 250 7 190z",
               flat(ellipse(31, 262, 11, 7), ROSE, 0.14))
    sock = shape("M-16 -46H16V-30C40 -24 40 0 20 0H-6C-22 0 -20 -14 -16 -30z", WHITE, line("M-18 -38H18", BLUSH, 4),
                 width=2.5)
    shirt = "#fdfbff"
    return join(ground_shadow(0, GROUND, 92, 13), girl == BOB and on_head(hair.back_hair(girl)),
                mirrored(leg), on_feet(sock), on_arms(hand),
                skin(box(0, 6, 38, 56, 12), flat(ellipse(0, -2, 30, 12), rim, 0.25)),
                shape("M-52 130H52Q60 170 56 222H5L0 196L-5 222H-56Q-60 170 -52 130z", lighter(SILVER)),
                on_arms(shape("M-19 0A19 19 0 0 1 19 0L18 38H-18z", shirt)),
                shape("M-21 10Q0 32 21 10L41 15Q53 20 53 44L51 96L52 138H-52L-51 96L-53 44Q-53 20 -41 15z", shirt,
                      shade=6))


def pyjamas():
    cloth, trim, night = lighter(SKY, 0.15), CREAM, moons(MOONLIGHT, 30, 1)
    top = join(sleeves(cloth, cuff=trim, pattern=night), bodice(cloth, hem=136, half=55, pattern=night),
               buttons(BUTTER, (56, 82, 108)), collar(trim))
    return top, trousers(cloth, hem=ANKLE - 8, cuff=trim, pattern=night) + belt(trim)


def eyelid(girl, side, kind):
    """Her skin round the eye comes with the lashes, so that a wandering pupil slides under it."""
    socket = ellipse(37, 12, 32, 35)
    opening = "M16 12C16 36 60 35 59 10C59 -21 14 -20 16 12z" if kind == "open" else ""
    flip = side == "left"
    skin = at(0, 0, face.face_shape(girl), face.cheeks(girl), scale=1 / face.ZOOM, flip=flip)
    return at(0, MIDDLE, clip(socket + opening, skin), scale=ZOOM, flip=flip) + on_head(face.lashes(girl, kind, side))


def hair_up(girl):
    """Flat enough for a hat, with the rest gathered low at the sides. The blond girl's is piled 20 higher."""
    rim = mix(girl.hair, "#42203f", 0.52)

    def tuft(path, strands, tie):
        return mirrored(shape(path, girl.hair, line(strands, rim, 2.2, 0.45), outline=rim, width=3.5),
                        shape(ellipse(101, -42, 12, 7), tie, width=2.5))

    if girl == BLOND:
        return join(at(0, -130, at(0, 130, on_head(hair.fringe(girl))), scale=(1, 1.22)),
                    tuft("M94 -42C78 -20 92 4 122 8C114 -4 134 -26 108 -44z", "M102 -32Q98 -12 110 0", LILAC))
    bunches = {BRAIDS: tuft(ellipse(104, -22, 21, 21), "M92 -28q14 -10 22 4q2 14 -12 12q-6 -4 0 -9", PINK),
               PUFFS: tuft(scallop(106, -20, 21, count=8, bulge=0.58), "M100 -16q6 6 14 0", BUTTER)}
    return join(on_head(hair.fringe(girl)), bunches.get(girl))


def pieces(girl):
    """(the end of the file's name, position in the head's layer, size, drawing)"""
    worn_in_hair = girl != BRAIDS and hair.ornament(girl)
    yield "face", (98, 94), (210, 216), on_head(face.face_shape(girl), face.cheeks(girl))
    yield "Hair", (99, 156), (260, 200), on_head(hair.fringe_shadow(girl), hair.fringe(girl), worn_in_hair)
    yield "nose", (99, 60), (30, 20), on_head(face.nose(girl))
    for mood, mouth in (("normal", "smile"), ("happy", "open"), ("sad", "sad")):
        yield f"{mood}_lips", (94, 27) if girl == BRAIDS else (97, 25), (70, 56), on_head(face.mouth(girl, mouth))
    for side in ("left", "right"):
        yield f"{side}_ear", EARS[side], (70, 64), on_head(face.ears(girl, side))
        yield f"{side}_eye_whitepart", WHITES[side], (70, 64), on_head(face.eye_whites(girl, side))
        yield f"{side}_eyeboll", PUPILS[side], (52, 56), on_head(face.pupils(girl, side))
        yield f"{side}_eye", LIDS[side], (90, 100), eyelid(girl, side, "open")
        yield f"{side}_eye_close", LIDS[side], (90, 100), eyelid(girl, side, "closed")
        yield f"{side}_eyebrow", BROWS[side], (54, 40), on_head(face.brows(girl, side=side))

    if girl == BLOND:
        yield "back_hair", (93, 90), (310, 440), on_head(hair.back_hair(girl))
    if girl == BRAIDS:
        for side, root, pin, half in (("left", (5, 70), (12, 100), -200), ("right", (190, 73), (185, 103), 0)):
            yield f"{side}_hair", root, (90, 350), on_head(hair.lock_tip(girl, side), hair.lock(girl, side))
            yield f"{side}_flower", pin, (70, 150), clip(rect(half, -300, 200, 400), on_head(hair.ornament(girl)))
    if girl == PUFFS:
        # These lie over the fringe in the scene, so her head is cut out of them. They are named as she sees them.
        crown = rect(-300, -400, 600, 500) + hole(0, -112, 108, 95)
        for name, side, root in (("left", "right", (200, 200)), ("right", "left", (-10, 200))):
            yield f"{name}_hair", root, (130, 140), clip(crown, on_head(hair.lock(girl, side)))


def assets():
    for number, girl in DRESS_UP_GIRLS.items():
        yield Picture(f"dressup_char{number}_body.png", window(BODY, (98, 198), (290, 600), body(girl)))
        yield Picture(f"dressup_Girl_{number}_hair.png",
                      window(HEAD, (98, 97), (270, 300), on_head(hair.fringe_shadow(girl)), hair_up(girl)))
        for name, position, size, drawing in pieces(girl):
            yield Picture(f"dressup_char{number}_{name}.png", window(HEAD, position, size, drawing))
    top, bottoms = pyjamas()
    yield Picture("DRESSUP_Innerwear_Up.png", window(BODY, (98, 237), (250, 250), top))
    yield Picture("DRESSUP_Innerwear_Down.png", window(BODY, (98, 238), (140, 410), bottoms))
