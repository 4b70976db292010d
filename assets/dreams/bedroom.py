"""The bedroom of the dream level, seen from above, with four beds standing at angles.

A bed and its blanket are drawn upright about the bed's middle, head at the top, and then turned.
"""

from artkit import *
from artkit import props, room
from artkit.emitters import emitter
from bake.recipes import Picture
from cast import GIRLS, head
from cast.face import skin_edge

# The girl, the bed's turn, how far her face is from its middle, where that middle lies in the blanket's
# picture, and the colour and print of the bedding.
BEDS = (
    (GIRLS[2], 23, 102, (30, -31), PEACH, flowers(step=38)),
    (GIRLS[3], -50, 111, (-17, -30), SKY, moons(step=44)),
    (GIRLS[1], -54, 111, (-43, -25), MINT, hearts(step=32)),
    (GIRLS[4], -36, 117, (-11, -39), PINK, stars(step=34)),
)
CORNER = (520, 34)
LEFT_SLOPE, RIGHT_SLOPE = -0.6, 0.42


def bed(turn, reach, colour):
    top = -reach - 50
    frame = lighter(colour, 0.5)
    headboard = "M-78 20V-6Q-50 -8 -34 -20Q0 -42 34 -20Q50 -8 78 -6V20z"
    upright = join(
        at(0, top, shape(headboard, colour, flat(heart(0, -16, 9), WHITE, 0.9), shine=4)),
        shape(rect(-78, top, 156, 128 - top, 12), frame, outline=edge(colour)),
        shape(rect(-71, top + 3, 142, 118 - top, 12), WHITE, pattern=stripes(frame, 16, angle=90), width=2),
        at(0, 2 - reach, props.pillow(WHITE, dots(frame, 20), 150, 92)),
        shape(box(0, 128, 160, 20, 9), colour, line("M-56 128H56", WHITE, 4, dash=(0, 14)), shine=3),
        mirrored(shape(circle(78, y, 12), BUTTER, width=2.5, shine=3) for y in (top - 4, 128)))
    return svg(440, 440, drop_shadow(at(0, 0, upright, rotate=turn), dx=5, dy=12, softness=4), centred=True)


def blanket(girl, turn, reach, middle, colour, pattern):
    """Pulled up to her chin, with her hands on the fold."""
    top = 40 - reach
    hem = bumpy([(84 - i * 28, 108) for i in range(7)], 0.7, closed=False).replace("M", "L", 1)
    sleeper = f"M-52 {top}C-60 20 -40 50 -34 78Q-18 100 0 84Q18 100 34 78C40 50 60 20 52 {top}z"
    quilt = shape(f"M-80 {top + 8}H80Q90 30 84 108{hem}Q-90 30 -80 {top + 8}z", colour,
                  blur(5, at(6, 6, line(sleeper, SHADE, 12, 0.25)), flat(sleeper, WHITE, 0.22)), pattern=pattern, shade=6)
    fold = shape(f"M-80 {top - 4}Q-40 {top - 10} 0 {top + 2}Q40 {top - 10} 80 {top - 4}Q88 {top + 14} 83 {top + 30}"
                 f"Q0 {top + 38} -83 {top + 30}Q-88 {top + 14} -80 {top - 4}z", WHITE,
                 line(f"M-76 {top + 22}Q0 {top + 30} 76 {top + 22}", colour, 2.5, dash=(6, 7)), outline=edge(colour))
    hand = at(38, top + 2, shape(box(0, -9, 27, 12, 5), girl.pyjamas, width=2),
              shape(box(0, 3, 23, 19, 9), girl.skin, line("M-4 6v7M4 6v7", skin_edge(girl), 1.6), width=2,
                    outline=skin_edge(girl)), rotate=14)
    return svg(380, 380, at(*middle, quilt, fold, mirrored(hand), rotate=turn), centred=True)


def face(girl, expression):
    # Long hair ends under the blanket, however her head is turned.
    return svg(150, 150, clip(rect(-75, -75, 150, 139), at(0, 0, head(girl, expression), scale=0.25)), centred=True)


def along(slope, *parts):
    """Things on a wall whose foot runs through the origin; the origin is put in the corner of the room."""
    return f'<g transform="matrix(1 {slope} 0 1 {CORNER[0]} {CORNER[1]})">{join(parts)}</g>'


def wall(left, colour, *things):
    area = rect(left, -420, 540, 420)
    return join(flat(rect(left, 0, 540, 34), linear((0, SHADE, 0.3), (1, SHADE, 0))),
                flat(area, linear(darker(colour, 0.25), colour)), flat(area, moons(step=74, opacity=0.22)),
                shape(rect(left, -18, 540, 18), lighter(LILAC, 0.75), width=2), things)


def floor():
    boards = "".join(f"M-900 {y}H900" + "".join(f"M{x + y * 37 % 260} {y}v52" for x in range(-1040, 900, 260))
                     for y in range(0, 1100, 52))
    moonbeam = polygon([(96, 296), (262, 196), (520, 520), (270, 690)])
    return join(flat(rect(0, 0, 1024, 768), linear("#c9a5bd", "#e2bcb4")),
                along(LEFT_SLOPE, line(boards, SHADE, 2, 0.16)),
                room.rug(660, 440, 290, 200, LILAC, stars(step=70, opacity=0.5)),
                blur(10, flat(moonbeam, linear((0, MOONLIGHT, 0.45), (1, MOONLIGHT, 0), angle=60))))


def slippers(colour):
    return mirrored(at(14, 0, flat(ellipse(2, 4, 12, 22), INK, 0.15),
                       shape(ellipse(0, 0, 11, 22), WHITE, flat(ellipse(0, -10, 7, 9), lighter(colour, 0.4)), width=2),
                       shape(circle(0, 9, 6.5), colour, width=1.5), rotate=-6))


def storybook():
    page = shape("M0 -22Q22 -34 48 -26V26Q22 18 0 30z", WHITE, width=2)
    return join(shape(box(0, 4, 108, 60, 6), CHERRY, width=2.5), mirrored(page),
                flat(crescent(-24, -2, 14), BUTTER), line("M10 -12q14 -6 28 -4M10 0q14 -6 28 -4M10 12q10 -5 18 -4", LILAC, 2.5))


def background():
    return room.backdrop(
        floor(),
        along(LEFT_SLOPE, wall(-540, "#9a86dc", at(-362, -118, room.window(170, 170), scale=0.84))),
        along(RIGHT_SLOPE, wall(0, "#ab92e4", at(350, -84, room.frame(74, 80, props.smiling_star(22, awake=False))),
                                room.fairy_lights(396, -128, 520, -112, 26))),
        at(34, 346, ground_shadow(0, 0, 30), props.plant(), scale=0.62),
        at(776, 218, room.drawers(92, 78, PINK), at(-12, -76, props.lamp(), scale=0.6),
           at(28, -77, props.books((SKY, MINT)), scale=0.55)),
        room.rug(168, 640, 140, 82, PINK), at(104, 650, ground_shadow(0, 0, 44), props.teddy(), scale=0.9),
        at(216, 660, storybook(), rotate=-12, scale=0.9), at(196, 596, props.smiling_star(32, awake=False), rotate=14),
        at(366, 700, slippers(BUTTER), rotate=-30), at(968, 560, slippers(LILAC), rotate=-50),
        at(690, 726, slippers(PINK), rotate=40), at(326, 276, slippers(MINT), rotate=50),
        flat(rect(0, 0, 1024, 768), radial((0.5, NIGHT, 0), (1, NIGHT, 0.34), radius=0.75)))


def bubble():
    """The dream is shown at (115, 70), and the trail leads to the sleeper on the right."""
    def puff(path):
        return shape(path, WHITE, outline=darker(LILAC, 0.1), fill=linear(WHITE, (0.6, WHITE), "#efe4ff"))

    return svg(314, 140, puff(scallop(115, 70, 92, 58, 12, 0.66)), puff(circle(222, 62, 10)), puff(circle(240, 56, 6)))


def assets():
    yield Picture("dream_Background-I-pad.png", background())
    for number, (girl, turn, reach, middle, colour, pattern) in enumerate(BEDS, 1):
        yield Picture(f"dream_Bed{number}.png", bed(turn, reach, colour))
        yield Picture(f"dreamBlanket{number}.png", blanket(girl, turn, reach, middle, colour, pattern))
    for number, girl in GIRLS.items():
        yield Picture(f"dreamopen_eye_face{number}.png", face(girl, "smile"))
        yield Picture(f"dreamclose_eye_face{number}.png", face(girl, "asleep"))
    yield Picture("Thinking_Bubble.png", bubble())
    yield Picture("particle_snore.png", svg(64, 64, tube("M-16 -18H16L-16 18H16", WHITE, 10, 3.5, PLUM), centred=True))
    yield emitter("snooz1.plist", "particle_snore.png", 4, rate=1.3, life=2.6, angle=(52, 8), speed=(36, 3), size=16,
                  end_size=52, rotation=(0, 14), end_opacity=0.1)
