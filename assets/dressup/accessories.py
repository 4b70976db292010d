"""Ten hats, ten pairs of shoes and ten toys.

A hat's band is on the origin, a shoe stands on it, and a toy is held there.
"""

from artkit import *
from artkit import props

from .figure import SHOE, boot_cut, eyes, footwear

DOME = "M-112 12C-116 -96 116 -96 112 12Q0 -14 -112 12z"
HAIRBAND = "M-104 22C-92 -62 92 -62 104 22"


def _brim(colour, pattern=None):
    return shape("M-116 -6Q0 -40 116 -6Q124 8 116 22Q0 -10 -116 22Q-124 8 -116 -6z", colour, pattern=pattern)


def _bobble_hat():
    return join(shape(scallop(0, -86, 22, count=10), WHITE, shade=5),
                shape(DOME, MINT, pattern=zigzags(step=26), shade=8),
                _brim(WHITE, stripes(MINT, 12, 0.5, 90)))


def _sun_hat():
    straw = "#ffe09a"
    return join(shape("M-162 18C-150 -48 150 -48 162 18Q150 36 112 20Q0 -6 -112 20Q-150 36 -162 18z", straw,
                      line("M-146 14C-120 -32 120 -32 146 14", edge(straw), 2, 0.4, dash=(6, 7)), shade=5),
                shape("M-88 -12C-92 -104 92 -104 88 -12Q0 -26 -88 -12z", straw, line("M-92 -22Q0 -38 92 -22", ROSE, 20),
                      shade=6),
                at(58, -30, props.flower(WHITE, 25)))


def crown():
    tips = ((-84, -70), (-44, -86), (0, -98), (44, -86), (84, -70))
    return join(shape("M-72 -10L-84 -70L-56 -46L-44 -86L-20 -52L0 -98L20 -52"
                      "L44 -86L56 -46L84 -70L72 -10Q0 -26 -72 -10z", BUTTER,
                      line("M-80 -20Q0 -38 80 -20", ORANGE, 5), shade=6),
                [shape(circle(x, y, 8), WHITE, width=2) for x, y in tips], shape(heart(0, -46, 13), ROSE, width=2),
                mirrored(shape(circle(42, -40, 6), SKY, width=2)))


def _peaked_cap():
    return join(shape(circle(0, -70, 9), BUTTER, width=2.5),
                shape(DOME, BLUE, flat("M-62 0Q-54 -66 0 -72Q54 -66 62 0z", WHITE),
                      shape(star(0, -38, 21), BUTTER, width=2),
                      shade=8),
                shape("M-96 8Q10 -34 120 -4Q168 12 156 28Q120 36 70 16Q0 -4 -96 8z", CHERRY, shade=4))


def _party_hat():
    cone = join(shape("M-50 0L0 -78L50 0Q0 14 -50 0z", SKY, pattern=stripes(ROSE, 24, 1, -25), shade=6),
                shape(scallop(0, 3, 54, 8, count=14), BUTTER, width=2.5),
                shape(scallop(0, -80, 11, count=8), BUTTER, width=2.5))
    return at(26, -28, cone, rotate=16)


def _beret():
    return join(tube("M-10 -74q0 -14 10 -18", CHERRY, 7), tube("M-96 4Q0 -32 92 -8", darker(CHERRY), 12),
                shape("M-104 2C-170 -20 -100 -84 0 -78C90 -76 132 -36 96 -12Q0 -38 -104 2z", CHERRY,
                      pattern=dots(step=36),
                      shade=8))


def wreath():
    spots = [(x, 6 - 30 * (1 - (x / 100) ** 2)) for x in range(-99, 100, 33)]
    return join([shape(leaf(x, y, x * 1.1 + turn, y - 34, 13), LEAF, width=2) for x, y in spots for turn in (-16, 16)],
                [at(x, y, props.flower((PINK, WHITE, SKY, WHITE)[i % 4], 19 if i % 2 else 25))
                 for i, (x, y) in enumerate(spots)])


def _nightcap():
    return join(shape("M-110 8C-110 -100 60 -120 124 -52Q156 -14 150 44Q124 20 112 -4z", "#5752b8",
                      pattern=moons(MOONLIGHT, 38, 1), shade=8), _brim(WHITE), at(150, 56, props.smiling_star(24)))


def _pirate_hat():
    badge = join(line("M-26 -16L26 18M26 -16L-26 18", WHITE, 7), shape(heart(0, 0, 19), ROSE, outline=WHITE))
    return shape("M-144 -8Q-104 -18 -84 -58Q0 -130 84 -58Q104 -18 144 -8Q140 22 108 18Q0 -14 -108 18Q-140 22 -144 -8z",
                 "#55467e",
                 line("M-140 0Q-98 -10 -78 -52Q0 -118 78 -52Q98 -10 140 0", BUTTER, 5), at(0, -42, badge), shade=6)


def _unicorn_band():
    ear = shape(leaf(62, -20, 94, -84, 34), WHITE, flat(leaf(66, -28, 89, -72, 15), BLUSH))
    return join(mirrored(ear), tube(HAIRBAND, LILAC, 10),
                shape(polygon([(-20, -38), (0, -122), (20, -38)], 7), BUTTER,
                      pattern=stripes(ORANGE, 16, 0.6, -25, 0.25)),
                mirrored(at(32, -36, props.flower(SKY, 18))), at(0, -38, props.flower(PINK, 22)))


def _trainer():
    return footwear(boot_cut(44), CHERRY, flat(circle(38, -4, 17), WHITE), flat(star(-8, -24, 8), WHITE),
                    line("M8 -37h12M10 -29h14M14 -22h12", WHITE, 3))


def _wellington():
    return (footwear(boot_cut(78), BUTTER, flat(drop(0, -40, 7), SKY), sole=ORANGE)
            + shape(box(0, -78, 49, 12, 5), ORANGE, width=2.5))


def ballet_shoe(colour=PINK):
    return join(tube("M-16 -30L17 -50M16 -32L-17 -50M-17 -52L18 -68M17 -52L-18 -68", colour, 3.5, 1.2),
                footwear(SHOE, colour, sole=lighter(colour)), at(10, -26, props.bow(WHITE), scale=0.28))


def _bunny_slipper():
    ear = shape(ellipse(0, -16, 7, 19), WHITE, flat(ellipse(0, -15, 3, 11), PINK), width=2.2)
    return join(at(6, -28, ear, rotate=-10), at(24, -26, ear, rotate=22), footwear(SHOE, WHITE, sole=BLUSH),
                at(16, -18, eyes(9, 2.6), flat(heart(0, 6, 3.5), ROSE)))


def _roller_skate():
    return join(footwear(boot_cut(58), MINT, line("M6 -50h14M6 -42h14M8 -34h14", WHITE, 3),
                         flat(heart(-8, -26, 8), ROSE)),
                [shape(circle(x, 6, 10), PINK, flat(circle(x, 6, 3.5), WHITE), width=2.5) for x in (-9, 25)])


def _riding_boot():
    leather = "#c98552"
    return footwear(boot_cut(76), leather, flat("M-24 -78H24V-66L0 -54L-24 -66z", CREAM),
                    flat(star(0, -38, 11), BUTTER),
                    sole=darker(COCOA))


def _buckled_shoe():
    return join(shape(scallop(0, -46, 20, 5, count=10), WHITE, width=2), footwear(SHOE, PLUM, sole=NIGHT),
                tube("M-18 -33H17", PLUM, 5, 2), shape(circle(13, -33, 5), BUTTER, width=1.5))


def _snow_boot():
    return join(footwear(boot_cut(58), SKY, sole=BLUE), line("M0 -52l-6 18M0 -52l10 16", WHITE, 2),
                shape(circle(-6, -31, 6) + circle(10, -33, 6), WHITE, width=1.5),
                shape(scallop(0, -60, 24, 9, count=10), WHITE, width=2.2))


def _frog_slipper():
    return join(footwear(SHOE, LEAF, line("M0 -17q14 11 28 0", INK, 2), sole=BUTTER),
                at(14, -33, mirrored(shape(circle(11, 0, 9), WHITE, outline=edge(LEAF), width=2.5)), eyes(11, 4)))


def _daisy_sandal():
    return join(shape(rect(-23, -6, 64, 11, 5), WOOD, width=2.5),
                tube("M-17 -33H16M-15 -8L12 -30M12 -7Q16 -20 27 -22", ORANGE, 6, 2),
                at(14, -22, props.flower(BUTTER, 14, ROSE)))


def _teddy():
    return at(46, 58, props.teddy(), scale=1.25)


def _balloon():
    return join(line("M-2 30Q-6 0 10 -30T62 -104", edge(PINK), 2.5),
                at(70, -150, shape(polygon([(0, 40), (-8, 54), (8, 54)], 3), ROSE, width=2),
                   shape(heart(0, 0, 52), ROSE, shade=9, shine="M-38 -18q2 -14 16 -16"), rotate=10))


def _wand():
    return join(tube("M-10 24L46 -100", LILAC, 7, 2.5), line("M42 -88q30 14 22 50M42 -88q44 0 46 34", PINK, 4),
                at(52, -116, props.smiling_star(42), rotate=18))


def _pinwheel():
    sails = [at(0, 0, shape("M0 0L-2 -54Q40 -40 0 0z", colour, width=2.5),
                shape("M0 0L-2 -54Q-22 -26 0 0z", lighter(colour, 0.5),
                                                                               width=2), rotate=60 * i)
             for i, colour in enumerate(RAINBOW)]
    return tube("M-12 26L56 -100", WHITE, 6, 2.5) + at(58, -104, sails, shape(circle(0, 0, 7), WHITE, width=2))


def _rag_doll():
    skin = "#ffdcc0"
    return at(50, 6, mirrored(tube("M10 44V72", WHITE, 10, 2), shape(ellipse(12, 76, 11, 7), CHERRY, width=2),
                              tube("M12 -4L42 -4", skin, 10, 2), shape(scallop(33, -42, 12, count=7), ORANGE, width=2)),
              shape("M-14 -14H14L36 48Q0 60 -36 48z", BLUE, pattern=gingham(step=14), width=2.5),
              shape(circle(0, -38, 28), skin, shape("M-30 -36Q-8 -42 0 -56Q8 -42 30 -36V-70H-30z", ORANGE, width=2),
                    at(0, -31, props.sleepy_face(True), scale=0.85), width=2.5),
              at(0, -8, props.bow(CHERRY), scale=0.3))


def _duck_on_wheels():
    return join(line("M0 0Q-4 120 34 160", CHERRY, 2.5),
                at(66, 158, shape("M-24 -32l-26 5l24 10z", ORANGE, width=2.5),
                   merged([circle(-8, -32, 23), "M-34 -2C-30 -22 10 -14 24 -12L46 -26C52 10 30 22 0 22Q-36 22 -34 -2z"],
                          BUTTER,
                          width=2), line("M-4 0q14 16 30 -2", edge(BUTTER), 2.5), flat(circle(-15, -37, 3.5), INK),
                   [shape(circle(x, 24, 13), CHERRY, flat(circle(x, 24, 4), WHITE), width=2.5) for x in (-18, 24)]))


def _kite():
    sail = polygon([(0, -56), (40, -14), (0, 56), (-40, -14)], 4)
    return join(line("M0 0Q44 -40 58 -110", edge(SKY), 2), line("M58 -104q50 30 24 60t16 50", edge(SKY), 2),
                [at(x, y, props.bow(colour), scale=0.32, rotate=25)
                 for x, y, colour in ((86, -76, PINK), (80, -40, BUTTER), (84, -4, MINT))],
                at(72, -156, shape(sail, SKY, flat("M0 -14V-60H50V-14zM0 -14V60H-50V-14z", PINK),
                                   line("M0 -56V56M-40 -14H40", WHITE, 2.5)), rotate=16))


def _rocket():
    return at(30, -14, at(0, 60, shape(drop(0, 0, 13), ORANGE, flat(drop(0, 2, 7), BUTTER), width=2), rotate=180),
              mirrored(shape("M20 10Q46 30 42 62L16 46z", CHERRY, width=2.5)),
              shape("M0 -76C36 -44 32 20 18 52H-18C-32 20 -36 -44 0 -76z", WHITE, flat(rect(-40, -80, 80, 38), CHERRY),
                    shade=7),
              shape(circle(0, -12, 14), SKY, shine=4, outline=BLUE, width=4), rotate=24)


def _dinosaur():
    spikes = [shape(circle(x, y, 9), ORANGE, width=2) for x, y in ((6, -16), (22, -14), (38, -4), (50, 8))]
    hide = ("M-28 -4V-42C-58 -38 -58 -78 -26 -78C-4 -78 -4 -52 -2 -16Q36 -18 50 14Q62 18 72 4"
            "Q74 40 40 40V56H22V44H0V56H-20V36Q-30 20 -28 -4z")
    return at(40, 18, spikes,
              shape(hide, LEAF, flat(circle(14, 8, 6) + circle(30, 20, 4) + circle(4, 24, 4), MOONLIGHT), shade=6),
              flat(circle(-28, -62, 3.5), INK), line("M-46 -52q8 5 16 1", INK, 2))


def _ukulele():
    return at(0, 0, merged([circle(0, 54, 25), circle(0, 88, 33)], ORANGE, flat(circle(0, 64, 11), COCOA), width=2),
              shape(rect(-7, -32, 14, 82, 3), COCOA, width=2),
              mirrored(shape(circle(13, -46, 4) + circle(13, -35, 4), WHITE, width=1.5)),
              shape(box(0, -41, 21, 28, 6), ORANGE, width=2.5), shape(box(0, 98, 28, 8, 3), COCOA, width=1.5),
              line("M-3 -36V98M3 -36V98", WHITE, 1.2), rotate=-34)


HATS = (_bobble_hat, _sun_hat, crown, _peaked_cap, _party_hat, _beret, wreath, _nightcap, _pirate_hat, _unicorn_band)
SHOES = (_trainer, _wellington, ballet_shoe, _bunny_slipper, _roller_skate, _riding_boot, _buckled_shoe, _snow_boot,
         _frog_slipper, _daisy_sandal)
TOYS = (_rag_doll, _balloon, _wand, _pinwheel, _ukulele, _duck_on_wheels, _kite, _rocket, _teddy, _dinosaur)
