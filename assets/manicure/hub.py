"""The salon corner, and the girl at the table with both hands out."""

from artkit import *
from artkit import props, room
from bake.recipes import Picture
from cast import IDLE, add_clips, body, hair, head_rig
from cast.rig import HEAD_CENTRE

from manicure.salon import GIRL, NAIL, NAIL_EDGE, POLISH, SKIN, SKIN_EDGE, bottle, cotton_ball, cut_out, spot

SIZE = 0.8
HEAD_SIZE = 0.84  # Against her usual head, which would dwarf the hands that this level is about.
NECK = spot(432, 447)
HIPS = (NECK[0], NECK[1] + body.NECK[1] * SIZE)

# From the index finger to the little one, and then the thumb.
NAIL_PICTURES = ("nail_1", "Nail_2", "Nail_3", "Nail_4", "nail_5")
LEFT_NAILS = ((291, 207), (278, 209), (270, 219), (266, 235), (322, 226))
RIGHT_NAILS = ((583, 203), (597, 205), (604, 215), (607, 231), (554, 222))
# On the left hand, in degrees from pointing right, clockwise.
HEADINGS = (100, 110, 119, 128, 74)


def _heading(degrees, side):
    return degrees if side < 0 else 180 - degrees


def _wrist(nails, side):
    x, y = spot(*nails[1])
    return x - side * 46, y - 92


def hand(nails, side):
    """`side` is -1 on our left. The nails lie close together, so it is the palm that fills the place to tap."""
    x, y = _wrist(nails, side)

    def finger(number, length):
        back = _heading(HEADINGS[number], side) + 180
        return polyline([polar(*spot(*nails[number]), along, back) for along in (2, length)])

    knuckles = ((-30, -8), (22, -16), (40, 8), (45, 32), (38, 52), (20, 62), (0, 56), (-16, 42), (-28, 22))
    palm = smooth((x + side * dx, y + dy) for dx, dy in knuckles)
    fingers = "".join(finger(number, 44) for number in range(5))
    partings = (line(finger(number, 24), SKIN_EDGE, 20) + line(finger(number, 44), SKIN, 16)
                for number in (3, 2, 1, 0))
    return join(at(2, 5, fade(0.18, line(fingers, INK, 23), flat(palm, INK))), line(palm, SKIN_EDGE, 6),
                line(fingers, SKIN_EDGE, 23), line(fingers, SKIN, 17), partings, flat(palm, SKIN),
                glow(x + side * 12, y + 34, 28, "#ffa9a0", 0.3))


def sleeve(nails, side):
    wrist = _wrist(nails, side)

    def from_neck(across, down):
        return NECK[0] + side * across, NECK[1] + down

    def from_wrist(across, down):
        return wrist[0] + side * across, wrist[1] + down

    # Open at the shoulder, so that it grows out of the top without a seam.
    arm = curve([from_neck(56, 22), from_neck(90, 38), from_neck(124, 84), from_wrist(34, -18), from_wrist(34, -18),
                 from_wrist(-38, 4), from_wrist(-38, 4), from_neck(64, 122), from_neck(58, 92)])
    motifs = "".join(heart(*from_neck(*point), 8) for point in ((76, 54), (104, 82), (80, 104), (116, 114)))
    cuff = shape(box(0, 0, 88, 25, 12), lighter(GIRL.pyjamas, 0.5), outline=edge(GIRL.pyjamas), width=4.5)
    return join(flat(arm, GIRL.pyjamas), flat(motifs, WHITE, 0.88), line(arm, edge(GIRL.pyjamas), 5),
                at(*from_wrist(-2, -7), cuff, rotate=-side * 17))


def small_nail(heading):
    plate = shape(ellipse(0, 0, 5.2, 4.4), NAIL, fill=NAIL, width=0.8, outline=NAIL_EDGE)
    return svg(12, 12, at(0, 0, plate, rotate=heading), centred=True)


def table():
    top = polygon([(156, 464), (734, 464), (800, 628), (90, 628)], 34)
    cloth = "M96 612H794V730" + "a29.083 20 0 0 1 -58.166 0" * 12 + "z"
    towel = box(436, 542, 420, 110, 30)
    jar = join(ground_shadow(0, 0, 36, 6), shape(rect(-33, -46, 66, 46, 14), lighter(SKY, 0.4), width=0),
               [at(x, y, cotton_ball(15)) for x, y in ((0, -56), (-14, -41), (14, -42), (-14, -17), (14, -17))],
               flat(rect(-33, -46, 66, 46, 14), SKY, 0.25), line(rect(-33, -46, 66, 46, 14), edge(SKY), 2.5))
    return join(ground_shadow(445, 764, 380, 22), mirrored(shape(rect(140, 720, 30, 60, 8), WHITE, shade=6), x=445),
                shape(cloth, lighter(LILAC, 0.1), line("M96 716H794", WHITE, 4, dash=(0, 14)),
                      flat(rect(90, 612, 710, 32), SHADE, 0.15), pattern=stars(step=46, opacity=0.4)),
                shape(top, WHITE, fill=linear("#f3e9ff", WHITE), outline=edge(LILAC), shade=8),
                at(445, 668, props.bow(PINK), scale=1.15),
                at(0, 5, flat(towel, SHADE, 0.15)),
                shape(towel, lighter(MINT, 0.2), line(box(436, 542, 404, 94, 23), WHITE, 2.5, dash=(7, 8)), shade=5),
                at(186, 528, jar, scale=0.9), at(150, 600, bottle(POLISH[4], kind=1), scale=0.8),
                at(194, 612, bottle(POLISH[6], kind=2), scale=0.75),
                at(694, 518, bottle(POLISH[8], kind=4), scale=0.9), at(744, 590, bottle(POLISH[5], kind=2), scale=0.85),
                at(688, 612, bottle(POLISH[2], kind=3), scale=0.95))


def salon_corner():
    def shelf_of(colours, first_kind):
        return room.shelf(250, [at(-87 + 58 * i, 0, bottle(lighter(colour, 0.25), kind=first_kind + i), scale=0.85)
                                for i, colour in enumerate(colours)])

    chair = shape(scallop(432, 440, 150, 130, 16), lighter(BUTTER, 0.35),
                  line(ellipse(432, 440, 132, 112), WHITE, 3, dash=(7, 9)),
                  outline=darker(BUTTER, 0.3))
    return room.backdrop(
        room.wall(lighter(SKY, 0.15), 590, hearts(step=84, opacity=0.28)), room.wainscot(470, 590),
        room.tiled_floor(590, PINK, 4),
        at(122, 270, room.window(210, 290), scale=0.58),
        room.fairy_lights(-10, 14, 330, 4, 42), room.fairy_lights(540, 4, 900, 10, 46),
        at(775, 220, shelf_of(POLISH[1:5], 0)), at(775, 340, shelf_of(POLISH[5:7] + POLISH[8:], 2)),
        at(920, 650, room.drawers(150, 150, PINK, 3)), at(890, 500, props.plant(MINT), scale=0.8),
        at(960, 500, props.teddy(), scale=0.62), chair)


def assets():
    # Her hair hangs behind her shoulders, which the head is drawn in front of: so it goes with the body.
    head = head_rig(GIRL, HEAD_SIZE)
    head.remove("back_hair")
    add_clips(head, IDLE)
    yield from head.recipes("ManyCare_Phase_1_girls_1_head", shown_at=SIZE)
    back_hair = at(*NECK, at(0, -HEAD_CENTRE, hair.back_hair(GIRL)), scale=SIZE * HEAD_SIZE)
    yield Picture("ManicareFirst_Body.png",
                  cut_out((433, 223), 440, 900, back_hair, at(*HIPS, body.neck(GIRL), scale=SIZE)))
    yield Picture("ManicareFirst_Body_Cloth.png",
                  cut_out((433, 223), 240, 460, at(*HIPS, body.torso(GIRL), body.collar(GIRL), scale=SIZE)))

    for letter, nails, side, centre in (("L", LEFT_NAILS, -1, (432, 222)), ("R", RIGHT_NAILS, 1, (432, 223))):
        yield Picture(f"ManicareFirst_{letter}_Hand.png", cut_out(centre, 400, 220, hand(nails, side)))
        yield Picture(f"ManicareFirst_{letter}_H_Cloth.png", cut_out(centre, 400, 440, sleeve(nails, side)))
    for name, heading in zip(NAIL_PICTURES, HEADINGS):
        yield Picture(f"ManyCare_Small_{name}.png", small_nail(heading))

    yield Picture("Manicure_ViewTable.png", cut_out((445, 126), 780, 420, table()))
    yield Picture("Manicure_ViewBackground_Inner_.png", salon_corner())
