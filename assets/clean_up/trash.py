"""The eleven pieces of trash that the party has left, each about the origin and within 44 of it."""

from artkit import *
from bake.recipes import Picture

SIZE = 88


def banana_peel():
    skin = "#ffd83d"
    return join(shape("M-4 -8C-8 14 -2 26 10 34C16 20 14 4 8 -8z", CREAM, width=2.5, outline=edge(skin)),
                shape("M-3 -30C-16 -18 -12 8 -41 14C-30 32 -2 20 2 -4C6 22 30 32 41 16C16 10 20 -18 7 -30z", skin,
                      flat(circle(-24, 17, 2) + circle(24, 14, 1.6) + circle(29, 19, 2), COCOA, 0.6), shade=4),
                shape("M-4 -16C-14 4 -14 24 -8 37C6 28 10 4 7 -16", lighter(skin, 0.2), shine="M-3 -4q-3 10 -3 18",
                      width=2.5),
                shape(polygon([(-3, -28), (0, -40), (9, -39), (7, -28)], 2), COCOA, width=2))


def apple_core():
    return at(0, 2, tube("M0 -26q0 -8 5 -12", COCOA, 3, 1.5), shape(leaf(4, -32, 26, -37, 12), LEAF, width=2),
              shape("M-22 -14Q-2 2 -22 20H22Q2 2 22 -14z", CREAM, flat(drop(-4, 2, 2.6) + drop(4, 8, 2.6), COCOA),
                    width=2.5),
              shape("M0 -25C-16 -34 -30 -26 -29 -12q7 -5 14 0q7 -5 15 0q7 -5 15 0q7 -5 14 0C30 -26 16 -34 0 -25z", CHERRY,
                    shine=3, width=2.5),
              shape("M-27 18q7 5 13 0q7 5 14 0q7 5 14 0q6 5 13 0C26 34 10 38 0 33C-10 38 -26 34 -27 18z", CHERRY,
                    width=2.5), rotate=18)


def fizzy_can():
    return at(0, 0, shape("M-20 -28H20L22 -8L13 2L22 10L20 30Q0 37 -20 30L-22 6L-15 -3L-22 -12z", BLUE,
                          line("M-24 18Q-8 4 2 14T26 8", WHITE, 7),
                          flat(circle(-6, -12, 4) + circle(6, -7, 3) + circle(8, -17, 2.4), WHITE),
                          line("M13 2L2 0M-15 -3l8 3", edge(BLUE), 2), shade=5),
              shape(ellipse(0, -28, 20, 7), SILVER, flat(ellipse(3, -28, 7, 3), INK, 0.7), width=2.5), rotate=-40)


def paper_ball():
    outline = polygon([(-30, -14), (-14, -22), (-6, -33), (12, -27), (28, -24), (27, -6), (35, 8), (22, 19), (16, 32),
                       (-4, 27), (-22, 29), (-25, 12), (-35, 2)], 3)
    return shape(outline, WHITE, flat(outline, stripes(SKY, 9, 0.6, -20, 0.16)),
                 flat("M-4 -4L27 -6L22 19L6 12zM-25 12L-4 -4L-4 27z", LILAC, 0.3),
                 line("M-14 -22L-4 -4L12 -27M-4 -4L-25 12M-4 -4L6 12L22 19M6 12L-4 27M10 -6L27 -6", edge(SILVER), 2),
                 shade=5, outline=edge(LILAC))


def juice_box():
    return at(0, 6, tube("M8 -26V-38L20 -42", WHITE, 4, 2),
              shape(polygon([(14, -22), (25, -29), (22, 0), (26, 22), (14, 30)], 2), darker(LEAF), width=2.5),
              shape(polygon([(-22, -22), (-10, -29), (25, -29), (14, -22)], 2), lighter(LEAF, 0.5), width=2.5),
              shape(polygon([(-22, -22), (14, -22), (11, 2), (14, 30), (-22, 30), (-18, 4)], 3), LEAF,
                    shape(circle(-4, 6, 12), ORANGE, line("M-4 -3v18M-12 1l16 10M4 1l-16 10", CREAM, 1.6), width=2,
                          outline=CREAM), width=2.5), rotate=-16)


def pizza_crust():
    bitten = "M-30 -20L-12 24q4 -9 11 -6q2 -10 11 -8q1 -8 10 -8L30 -20z"
    return at(0, 4, shape(bitten, BUTTER, (shape(circle(x, y, 6.5), CHERRY, width=1.5) for x, y in ((-11, 4), (12, -9))),
                          flat(leaf(-20, -10, -6, -12, 6), LEAF), width=2.5),
              tube("M-30 -21Q0 -36 30 -21", "#e0964e", 11, 2.5), highlight("M-18 -27q8 -3 16 -3", 3), rotate=22)


def sweet_wrapper():
    end = shape("M16 -6L36 -20L33 -10L41 -5L34 1L40 8L33 11L35 20L16 6z", lighter(PLUM, 0.45), width=2.5)
    return at(0, 0, mirrored(end),
              shape("M-18 -8Q-14 -22 -2 -20L1 -10L6 -17L9 -8L15 -14Q22 0 18 8Q2 26 -18 8z", PLUM,
                    pattern=dots(BUTTER, 12), shade=4, width=2.5), rotate=-20)


def paper_cup():
    return at(-4, -2, shape(blob(27, 24, 17, 9, seed=2), "#ff9dc0", width=2),
              at(0, 0, shape(polygon([(-22, -22), (22, -22), (15, 30), (-15, 30)], 4), ROSE,
                             pattern=stripes(step=13, angle=20, opacity=0.95), shade=5),
                 shape(ellipse(0, -22, 24, 9), WHITE, flat(ellipse(0, -22, 18, 5), darker(BLUSH, 0.3)), width=2.5),
                 rotate=106))


def crisp_packet():
    zigzag = [(-24, 32), (-20, 2), (-26, -24), (-16, -18), (-9, -28), (0, -19), (8, -27), (15, -19), (26, -26), (20, 2),
              (24, 32)]
    crisp = shape("M-13 2C-12 -12 4 -12 13 -5C12 8 -2 12 -13 2z", BUTTER,
                  line("M-6 -1l8 -4M-2 4l8 -4", ORANGE, 1.5), width=2)
    return at(0, 2, at(4, -28, crisp, rotate=-20),
              shape(polygon(zigzag, 2), "#ff7a3c", flat(circle(0, 5, 16), CREAM), at(0, 5, crisp),
                    line("M-26 27H26", BUTTER, 4), shade=5, shine="M-16 -10l2 9"), rotate=14)


def bottle():
    glass = "M-6 -30H6C6 -20 17 -20 16 -6L12 4L16 12V30Q16 36 10 36" \
            "H-10Q-16 36 -16 30V10L-13 2L-16 -6C-17 -20 -6 -20 -6 -30z"
    return at(0, 0, shape(glass, "#b9ecff", flat(rect(-20, 3, 40, 21), "#2fb9a8"), flat(drop(0, 16, 4.5), WHITE),
                          shine="M-9 -4q-1 -8 4 -13", outline=edge(SKY)),
              shape(box(0, -34, 18, 11, 3), "#2fb9a8", width=2.5), rotate=52)


def dropped_cone():
    return join(shape(blob(-8, 22, 31, 13, seed=5, wobble=0.14), MINT, shine=3, width=2.5),
                shape(scallop(-10, 8, 19, 17, count=8, bulge=0.8), lighter(MINT), pattern=dots(COCOA, 11), width=2.5),
                at(0, -4, shape(polygon([(-17, 0), (0, -46), (17, 0)], 4), "#eeb063",
                                pattern=gingham(COCOA, 10, 0.22, 45), width=2.5), rotate=40))


PIECES = (banana_peel, apple_core, fizzy_can, paper_ball, juice_box, pizza_crust, sweet_wrapper, paper_cup, crisp_packet,
          bottle, dropped_cone)


def assets():
    for number, piece in enumerate(PIECES, 1):
        lying = drop_shadow(piece(), dy=3, softness=1.2)
        yield Picture(f"Trash_view_Garbage_({number}).png", svg(SIZE, SIZE, lying, centred=True, scale=0.97))
