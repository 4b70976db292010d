"""The thirty-nine sweets and toys. Each fits within 32 of the origin and stands on y = 30."""

from artkit import *
from artkit import props

BISCUIT = "#e8b070"


def bit(path, colour, *inside, **options):
    """shape() with an outline fit for something this small."""
    return shape(path, colour, *inside, width=2.2, **options)


def eyes(x, y, apart=7):
    return [flat(circle(x + side * apart, y, 2.3), INK) for side in (-1, 1)]


def sprinkles(points):
    return [at(x, y, line("M-2 0H2", RAINBOW[i % 6], 2.6), rotate=50 * i) for i, (x, y) in enumerate(points)]


def wheels(xs, y=22, radius=8):
    return [bit(circle(x, y, radius), NIGHT) + flat(circle(x, y, radius * 0.4), WHITE) for x in xs]


def beach_ball():
    wedges = [flat(polygon([(4, -6), polar(4, -6, 70, 60 * i), polar(4, -6, 70, 60 * i + 60)]), colour)
              for i, colour in enumerate((CHERRY, WHITE, BLUE, WHITE, BUTTER, WHITE))]
    return bit(circle(0, 1, 29), SKY, wedges, shade=4) + bit(circle(4, -6, 5), WHITE)


def candy_cane():
    cane = "M8 28V-14A12 12 0 0 0 -16 -14V-9"
    return at(0, 0, tube(cane, WHITE, 10, 2, edge(CHERRY)), line(cane, CHERRY, 9.5, dash=(0.5, 16)), rotate=14)


def duck():
    return join(bit("M-26 4Q0 -2 16 4Q26 4 31 -5Q34 30 2 30Q-30 30 -26 4z", BUTTER, shade=3),
                bit(ellipse(-25, -8, 8, 4.5), ORANGE), bit(circle(-9, -12, 15), BUTTER), eyes(-14, -15, 0),
                bit("M-4 10Q10 6 19 10Q14 24 -4 10z", lighter(BUTTER)))


def doughnut():
    icing = scallop(0, 0, 21, count=9, bulge=0.9)
    return join(bit(circle(0, 1, 29), BISCUIT, shade=3), bit(icing, PINK), bit(circle(0, 0, 8), COCOA),
                sprinkles([polar(0, 0, 16, 45 * i) for i in range(8)]))


def bunny():
    return join(mirrored(at(8, -16, bit(ellipse(0, 0, 6, 16), WHITE, flat(ellipse(0, 0, 2.5, 11), BLUSH)), rotate=10)),
                bit(ellipse(0, 19, 15, 12), WHITE), mirrored(bit(ellipse(13, 27, 8, 5), WHITE)),
                bit(ellipse(0, 2, 17, 13), WHITE), eyes(0, 0), flat(circle(0, 5, 2.2), PINK))


def gumball_jar():
    balls = [bit(circle(x, y, 6.5), RAINBOW[i % 6]) for i, (x, y) in
             enumerate(((-13, 22), (0, 23), (13, 22), (-7, 11), (7, 11), (-14, 1), (0, 0), (14, 1)))]
    return bit(box(0, 6, 46, 48, 14), lighter(SKY, 0.7), balls) + bit(box(0, -22, 36, 11, 4), CHERRY)


def drum():
    return join(bit("M-26 -6V20A26 10 0 0 0 26 20V-6z", CHERRY, line("M-26 2L-16 28L-6 4L5 30L16 4L26 22", BUTTER, 3)),
                bit(ellipse(0, -6, 26, 10), CREAM), mirrored(tube("M26 -28L7 -11", WOOD, 3, 1.5), bit(circle(7, -11, 4), SKY)))


def ice_cream():
    return join(bit(polygon([(-15, -2), (15, -2), (0, 33)], 3), BISCUIT, pattern=checks(COCOA, 10, 0.25, 45)),
                bit(scallop(0, -10, 15, 12, 8), MINT), bit(circle(0, -27, 5), CHERRY))


def car():
    return join(bit("M-31 22V8Q-30 2 -20 1L-13 -13H12L21 1Q31 3 31 10V22z", CHERRY, shade=3),
                bit(polygon([(-14, 1), (-10, -8), (9, -8), (15, 1)], 2), lighter(SKY, 0.5)), line("M0 -8V1", CHERRY, 3),
                bit(circle(28, 9, 3), BUTTER), wheels((-17, 17)))


def cherries():
    return join(line("M-13 8Q-8 -16 6 -26Q14 -10 14 10", darker(LEAF), 3), bit(leaf(6, -26, 28, -22, 10), LEAF),
                [bit(circle(x, 17, 13), CHERRY, shine=3) for x in (-14, 14)])


def train():
    return join(bit(box(18, -8, 10, 22, 2), BUTTER), bit(rect(-10, -2, 40, 22, 9), LEAF),
                bit(rect(-30, -18, 24, 38, 2), BLUE), bit(box(-18, -6, 12, 12, 3), CREAM),
                bit(box(-18, -20, 30, 7, 3), CHERRY), wheels((-18, 3, 21), 23, 7))


def chocolate():
    squares = [bit(box(x, y, 14, 12, 2), COCOA) for x in (-8.5, 8.5) for y in (-20, -6)]
    return at(0, 0, bit(box(0, 0, 38, 58, 4), darker(COCOA)), squares,
              bit("M-21 4L-8 -2L6 5L21 -2V30H-21z", PLUM, flat(heart(0, 17, 8), BUTTER)), rotate=-8)


def blocks():
    return [bit(box(x, y, 27, 27, 4), colour, flat(mark(x, y, 8), WHITE)) for x, y, colour, mark in
            ((-15, 17, BLUE, star), (15, 17, ORANGE, circle), (0, -11, LEAF, heart))]


def spinning_top():
    return at(0, 0, bit(box(0, -21, 7, 20, 3), WOOD),
              bit("M0 31Q-10 14 -28 2Q-22 -16 0 -16Q22 -16 28 2Q10 14 0 31z", LILAC,
                  line("M-30 0Q0 10 30 0", BUTTER, 7), line("M-30 10Q0 20 30 10", MINT, 4)), rotate=12)


def rocket():
    return join(mirrored(bit("M8 4Q24 12 22 30L8 22z", CHERRY)),
                bit("M0 -33Q20 -12 11 25H-11Q-20 -12 0 -33z", WHITE, flat(rect(-20, -36, 40, 18), CHERRY), shade=3),
                bit(circle(0, -3, 7), SKY))


def kite():
    return join(line("M0 18Q-14 32 16 30", INK, 1.5),
                bit(polygon([(0, -32), (22, -10), (0, 22), (-22, -10)], 2), SKY,
                    flat(rect(0, -34, 24, 24) + rect(-24, -10, 24, 34), PINK)))


def gingerbread():
    limbs = "M-22 0L0 -2L22 0M0 -2V8L-12 25M0 8L12 25"
    return join(tube(limbs, BISCUIT, 13, 2.2), bit(circle(0, -18, 13), BISCUIT), eyes(0, -20, 5),
                line("M-5 -14q5 5 10 0M-18 -4v8M18 -4v8", WHITE, 2),
                flat(circle(0, 1, 2.6), CHERRY), flat(circle(0, 9, 2.6), LEAF))


def robot():
    return join(line("M0 -22v-6", INK, 2), bit(circle(0, -29, 3.5), CHERRY),
                mirrored(bit(box(7, 24, 9, 13, 2), BLUE), tube("M14 4L23 14", BLUE, 5, 2)),
                bit(box(0, 9, 30, 24, 4), SILVER, flat(heart(0, 9, 6), CHERRY)), bit(box(0, -13, 28, 19, 5), SILVER),
                eyes(0, -15, 6), line("M-5 -8H5", INK, 2))


def strawberry():
    return join(bit("M0 31Q-26 14 -24 -8Q-20 -22 0 -18Q20 -22 24 -8Q26 14 0 31z", CHERRY, pattern=dots(CREAM, 13), shade=3),
                at(0, -19, bit(star(0, 0, 18), LEAF), scale=(1, 0.6)))


def crown():
    tips = ((-27, -14), (0, -22), (27, -14))
    return join(bit(polygon([(-24, 28), tips[0], (-13, 4), tips[1], (13, 4), tips[2], (24, 28)], 2), BUTTER, shade=3),
                [bit(circle(x, y, 4.5), PINK) for x, y in tips], bit(circle(0, 15, 6), SKY))


def boat():
    return join(bit(polygon([(2, -32), (26, 8), (2, 8)], 2), WHITE, pattern=stripes(CHERRY, 12)),
                bit(polygon([(-3, -22), (-3, 8), (-22, 8)], 2), BUTTER), bit("M-30 13H30Q26 30 16 30H-16Q-26 30 -30 13z", BLUE))


def owl():
    return join(bit("M-20 -30L-8 -22H8L20 -30Q32 30 0 30Q-32 30 -20 -30z", PLUM, flat(ellipse(0, 22, 14, 16), BLUSH)),
                mirrored(bit(circle(10, -8, 9), WHITE)), eyes(0, -8, 9), bit(polygon([(-4, -1), (4, -1), (0, 7)], 1), ORANGE))


def milkshake():
    return join(tube("M4 -10L10 -28L19 -31", SKY, 3, 1.5), bit(scallop(0, -11, 15, 8, 7), WHITE),
                bit(polygon([(-18, -8), (18, -8), (12, 30), (-12, 30)], 3), PINK, pattern=stripes(step=12, angle=90)))


def apple():
    return join(tube("M0 -14Q0 -24 4 -28", COCOA, 2.5, 1.5), bit(leaf(3, -22, 22, -28, 9), darker(LEAF)),
                bit("M0 -14C-34 -30 -36 34 -6 29Q0 27 6 29C36 34 34 -30 0 -14z", "#a5dc5a", shine=4))


def melon():
    return join(bit("M-32 -4H32A32 34 0 0 1 -32 -4z", LEAF), flat("M-26 -4H26A26 27 0 0 1 -26 -4z", CHERRY),
                [flat(ellipse(x, y, 1.8, 3), INK) for x, y in ((-15, 3), (-6, 13), (0, 3), (7, 13), (15, 3))])


def rings():
    return [bit(box(0, 24 - 11.5 * i, 56 - 11 * i, 13, 7), colour) for i, colour in
            enumerate((BLUE, LEAF, BUTTER, ORANGE))] + [bit(circle(0, -23, 8), CHERRY)]


def ice_lolly():
    return join(bit(box(0, 22, 8, 20, 4), WOOD),
                bit("M-15 15V-17A15 15 0 0 1 15 -17V15z", ORANGE, flat(rect(-16, -34, 32, 18), CHERRY),
                    flat(rect(-16, 1, 32, 16), BUTTER), shine="M-8 -18V2"))


def dinosaur():
    body = "M-30 -16Q-30 -29 -17 -29Q-6 -29 -6 -2Q12 -8 20 10Q28 14 33 8Q32 24 18 23V30H9V24H-4V30H-14V18Q-19 8 -19 -10Q-30 -9 -30 -16z"
    return join([bit(circle(x, y, 5), ORANGE) for x, y in ((0, -4), (10, -2), (18, 5))], bit(body, MINT, shade=3),
                eyes(-19, -21, 0))


def cake_slice():
    return join(bit(rect(-27, 0, 54, 29, 3), COCOA, line("M-28 10H28M-28 20H28", CREAM, 4)),
                bit(polygon([(-28, 2), (16, -18), (28, 2)], 3), BLUSH), bit(circle(10, -14, 6), CHERRY))


def xylophone():
    return [tube("M-28 2L28 10M-28 22L28 16", WOOD, 3, 1.5)] + [
        bit(box(-24 + 12 * i, 12, 10, 38 - 4.5 * i, 3), colour) for i, colour in enumerate(RAINBOW[:5])] + [
        tube("M26 -20L0 -14", WOOD, 2, 1.5), bit(circle(0, -14, 5), LILAC)]


def popcorn():
    return [bit(scallop(x, y, 7, count=5), CREAM) for x, y in ((-14, -12), (14, -12), (-6, -21), (7, -22), (0, -10))] + [
        bit(polygon([(-21, -7), (21, -7), (15, 30), (-15, 30)], 2), CHERRY, pattern=stripes(step=13, angle=90, opacity=1))]


def teapot():
    return join(tube("M16 0Q34 0 28 14Q24 20 16 20", SKY, 4, 2), tube("M-16 18Q-26 14 -28 -2", SKY, 6, 2),
                bit(circle(0, -16, 4.5), PINK), bit(ellipse(0, 10, 21, 20), SKY, line("M-20 -3H20", edge(SKY), 2)),
                at(0, 13, props.flower(WHITE, 9)))


def bunch_of_grapes():
    spots = ((-15, -10), (0, -12), (15, -10), (-8, 2), (8, 2), (-7, 13), (7, 13), (0, 23))
    return [bit(leaf(0, -18, 20, -30, 11), LEAF)] + [bit(circle(x, y, 8.5), PLUM, shine=2) for x, y in reversed(spots)]


THINGS = [
    beach_ball(), candy_cane(), duck(), doughnut(), at(0, 31, props.teddy(), scale=0.57), gumball_jar(), drum(),
    ice_cream(), car(), cherries(), train(), chocolate(), blocks(), spinning_top(), rocket(), kite(),
    gingerbread(), robot(), bunny(), strawberry(), at(0, 12, props.sweet(ORANGE), scale=0.66), boat(), owl(),
    milkshake(), apple(), melon(), crown(), at(0, 30, props.cupcake(), scale=0.68), rings(),
    at(0, -13, props.lollipop(LILAC), scale=0.46), at(0, 30, props.gift(MINT), scale=0.7), dinosaur(), xylophone(),
    cake_slice(), at(0, 2, props.cookie(), scale=0.88), popcorn(), ice_lolly(), bunch_of_grapes(), teapot(),
]
