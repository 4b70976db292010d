"""Balloon popping: the party room, fifteen balloons with their bursts, the dart and the counter."""

from artkit import *
from artkit import props, room
from artkit.emitters import CONFETTI, burst
from bake.recipes import Picture

BURSTS = {LEAF: "green", LILAC: "Purple_Baloon_Blast", CHERRY: "Baloon_Blast", SKY: "Blue_Baloon_Blast",
          PINK: "Pink_Baloon_Blast", BUTTER: "Yellow_balloon"}

EGG = "M0 76C-82 36 -76 -74 0 -74C76 -74 82 36 0 76z"
ROUND = circle(0, 12, 64)
HEART = heart(0, 10, 74)
STAR = polygon([polar(0, 10, radius, -90 + 36 * i) for i, radius in enumerate((90, 52) * 5)], 15)
FLOWER = scallop(0, 8, 54, count=7, bulge=0.55)
GLINT = "M-44 -14q0 -28 22 -38"


def face(y=8):
    return at(0, y, props.sleepy_face(awake=True), scale=1.35)


def snout(colour=WHITE):
    return join(flat(ellipse(0, 34, 22, 16), lighter(colour, 0.7)), flat(ellipse(0, 26, 7, 5), INK),
                line("M0 28v8M-9 37q5 6 9 -1q4 7 9 1", INK, 2.5),
                mirrored(flat(circle(24, 6, 6), INK), flat(circle(40, 26, 8), PINK, 0.6)),
                [flat(circle(x, 4, 2), WHITE) for x in (-26, 22)])


def ears(path, colour, inner):
    return mirrored(shape(path, colour, flat(inner, lighter(PINK, 0.4))))


# Colour, outline, where it is knotted, what is behind it and what is on it.
DESIGNS = [
    (LEAF, ROUND, 76, mirrored(shape(circle(32, -48, 22), LEAF), flat(circle(32, -52, 13), WHITE),
                               flat(circle(30, -52, 7), INK)),
     line("M-34 18Q0 50 34 18", INK, 4) + mirrored(flat(circle(44, 10, 8), PINK, 0.7))),
    (LILAC, EGG, 76, None, flat(EGG, stars(step=40))),
    (CHERRY, HEART, 76, None, face(4)),
    (SKY, EGG, 76, None, [flat(cloud(x, y, 54), WHITE, 0.9) for x, y in ((18, -26), (-26, 10), (24, 40))]),
    (SKY, ROUND, 76, ears(circle(46, -42, 22), SKY, circle(46, -42, 12)), snout(SKY)),
    (PINK, ROUND, 76, ears(ellipse(26, -62, 18, 36), PINK, ellipse(26, -62, 8, 25)), snout(PINK)),
    (LILAC, ROUND, 76, ears(polygon([(14, -44), (58, -72), (60, -10)], 8), LILAC,
                            polygon([(30, -42), (52, -58), (52, -24)], 4)),
     snout(LILAC) + mirrored(line("M28 34l26 2M27 41l22 8", WHITE, 2.5))),
    (CHERRY, EGG, 76, None, flat(EGG, dots(step=42))),
    (LILAC, FLOWER, 68, None, shape(circle(0, 8, 36), CREAM) + at(0, 8, props.sleepy_face(awake=True), scale=1.1)),
    (BUTTER, STAR, 62, None, face(12)),
    (LILAC, HEART, 76, None, flat(HEART, stripes(step=34, angle=-30, opacity=0.55))),
    (BUTTER, EGG, 76, None, flat(EGG, zigzags(ORANGE, step=38))),
    (SKY, STAR, 62, None, flat(STAR, dots(step=32))),
    (PINK, EGG, 76, None, flat(EGG, hearts(step=44))),
    (CHERRY, ROUND, 76, None, flat(ROUND, waves(step=40))),
]


def balloon(colour, outline, knot, behind, front):
    tail = line(f"M0 {knot + 8}c-16 18 14 26 0 44s8 20 2 28", WHITE, 3)
    tie = shape(polygon([(0, knot - 8), (12, knot + 12), (-12, knot + 12)], 4), colour, width=2.5)
    return svg(172, 264, at(0, -28, tail, tie, behind, shape(outline, colour, front, shade=9, shine=GLINT)),
               centred=True)


def dart():
    """Its point is in the middle of the picture, so that the point is what reaches the finger."""
    flights = shape("M78 0L104 -24H130L116 0L130 24H104z", PINK, line("M80 0H118", edge(PINK), 2))
    return svg(240, 200, at(0, 0, shape(polygon([(0, 0), (30, -5), (30, 5)], 1), SILVER, width=2), flights,
                            shape(box(56, 0, 60, 17, 9), BUTTER, pattern=stripes(ORANGE, 14, angle=90)),
                            rotate=35), centred=True)


def cake():
    tiers = [(0, 150, 52, PINK), (-52, 110, 46, LILAC), (-98, 72, 38, MINT)]
    return join(shape(box(0, 0, 190, 12, 6), WHITE),
                [at(0, y - 4, shape(rect(-width / 2, -height, width, height, 10), lighter(colour, 0.25),
                                    flat(bumpy([(width / 2 - i * width / 5, 12 - height) for i in range(6)]
                                               + [(0, -height - 40)]), WHITE), shade=5))
                 for y, width, height, colour in tiers],
                [shape(box(x, -154, 7, 28, 3), SKY, width=2) + glow(x, -178, 20) + flat(drop(x, -176, 5), ORANGE)
                 for x in (-20, 0, 20)])


def party_table():
    hem = [(190 - 47.5 * i, 62) for i in range(9)]
    cloth = "M-170 -16H170L190 14V62" + bumpy(hem, closed=False).replace("M", "L", 1) + "V14z"
    return join(ground_shadow(0, 140, 200, 22), mirrored(shape(box(150, 96, 20, 88, 8), WOOD)),
                shape(cloth, lighter(PINK, 0.45), line("M-190 14H190", WHITE, 3), pattern=gingham(step=30)),
                at(0, -2, cake()), at(-134, 4, props.cupcake(), scale=0.62),
                at(134, 4, props.cupcake(BUTTER, LILAC), scale=0.62))


def party_room():
    """Pale and without balloons of its own: only what can be popped should look like one."""
    return room.backdrop(
        room.wall(lighter(MINT, 0.3), 560, scatter(flat(star(0, 0, 8), WHITE), 96, opacity=0.45)),
        room.wainscot(462, 560, "#f4fcf9"), room.wood_floor(560), room.rug(512, 690, 400, 62, lighter(LILAC, 0.35)),
        at(170, 270, room.window(150, 200, lighter(PINK, 0.2)), scale=0.9),
        room.bunting(0, 16, 512, 16, 60), room.bunting(512, 16, 1024, 16, 60),
        at(512, 250, room.frame(130, 104, props.smiling_star(34), colour=WHITE)),
        at(860, 330, room.shelf(200, at(-48, 0, props.teddy(), scale=0.8), at(44, 0, props.books(), scale=0.9))),
        at(512, 548, party_table()),
        [at(x, y, ground_shadow(0, 0, 46), props.gift(lighter(wrap), ribbon), scale=scale)
         for x, y, wrap, ribbon, scale in ((120, 650, SKY, PINK, 1.3), (206, 676, BUTTER, LILAC, 0.9),
                                           (900, 660, PINK, WHITE, 1.2), (826, 690, MINT, BUTTER, 0.8))],
        flat(rect(0, 0, 1024, 768), WHITE, 0.16))


def count_box():
    """The count is written 30 left of its middle and the goal 33 right of it."""
    return svg(164, 80, shape(box(0, 0, 156, 68, 30), PINK, shade=5), shape(box(0, 0, 140, 52, 23), WHITE, width=2),
               line("M6 -15L-3 15", PINK, 4), centred=True)


def assets():
    yield Picture("ballon_background_Ipad.png", party_room())
    yield Picture("balloon_Arrow_small.png", dart())
    yield Picture("Count_Box.png", count_box())
    for digit in range(10):
        yield Picture(f"c_{digit}.png", svg(30, 44, lettering(digit, 15, 34, 36, PLUM, width=0, spacing=0)))
    for number, design in enumerate(DESIGNS, 1):
        yield Picture(f"Balloon{number}.png", balloon(*design))
    for colour, name in BURSTS.items():
        yield burst(f"{name}.plist", CONFETTI, 46, duration=0.08, speed=(260, 150), gravity=(0, -340), area=(24, 30),
                    size=(30, 12), colour=colour, colour_spread=0.06, end_opacity=0.3)
