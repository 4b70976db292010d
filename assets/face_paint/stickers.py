"""The nine face stickers, each about the origin and within 27 of it."""

from artkit import *
from artkit import props
from bake.recipes import Picture


def butterfly():
    wings = (shape("M0 2C20 0 28 10 20 20C12 27 2 18 0 2z", PINK, flat(circle(13, 13, 3.5), WHITE), width=2)
             + shape("M0 2C4 -26 32 -28 30 -10C28 2 12 4 0 2z", LILAC, flat(circle(19, -10, 5), BUTTER), width=2))
    return mirrored(wings, line("M1 -10q1 -9 6 -13", INK, 1.8)) + shape(ellipse(0, 2, 4, 14), PLUM, width=1.5)


def rainbow():
    return join((line(arc(0, 13, 28 - 4.4 * i, 180, 360), colour, 5) for i, colour in enumerate(RAINBOW[:5])),
                mirrored(shape(cloud(20, 13, 26, 17), WHITE, width=1.5, outline=edge(SKY))))


def moustache():
    return mirrored(shape("M0 -5C8 -17 18 -6 24 -2Q30 1 31 -9C38 6 26 16 14 12Q4 10 0 3z", "#6b4234", width=2,
                          shine=2))


def ladybird():
    spots = mirrored(flat(circle(9, 0, 4) + circle(14, 11, 3) + circle(6, 17, 3), INK))
    return join(mirrored(line("M4 -19q2 -5 7 -6M18 -3l6 -4M20 7h6M16 17l5 4", INK, 2)), flat(circle(0, -12, 11), INK),
                mirrored(flat(circle(4.5, -17, 2.2), WHITE)),
                shape(ellipse(0, 6, 20, 19), CHERRY, spots, line("M0 -14V26", INK, 2), width=2, shine=2))


def strawberry():
    return join(shape("M0 -15C26 -24 28 8 0 26C-28 8 -26 -24 0 -15z", CHERRY, pattern=dots(CREAM, 9), width=2, shade=3),
                at(0, -16, shape(star(0, 0, 16, inner=0.42), LEAF, width=2), scale=(1, 0.6)),
                line("M0 -18l2 -7", edge(LEAF), 3))


def crown():
    return shape(polygon([(-22, 20), (-28, -16), (-12, -2), (0, -24), (12, -2), (28, -16), (22, 20)], 3), BUTTER,
                 flat(rect(-30, 13, 60, 9), ORANGE), flat(heart(0, 2, 6), ROSE), mirrored(flat(circle(15, 6, 3), BLUE)),
                 width=2)


def assets():
    designs = (rainbow(), butterfly(), crown(), props.smiling_star(28), strawberry(), moustache(), ladybird(),
               shape(heart(0, 1, 26), ROSE, shine="M-17 -7q1 -7 8 -8", width=2, shade=4), props.flower(SKY, 25))
    for number, design in enumerate(designs, 1):
        # Nine of this height fill their list exactly.
        yield Picture(f"face_paint_view_texture{number}.png", svg(80, 62, sticker(design, width=2.5), centred=True))
