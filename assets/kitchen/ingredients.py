"""The milk, the flour and the egg."""

from artkit import *
from kitchen.food import sprite

MILK_EDGE = "#93b4dd"
FLOUR_EDGE = "#bba27c"
SHELL = "#fff0dc"
SHELL_EDGE = "#9c6a4c"
YOLK = "#ffbe2e"

SPOUT = (-76, -88)
_JUG = "M-76 -88Q-20 -80 42 -88C36 -50 34 -36 46 0C62 50 56 90 30 90H-42C-68 90 -72 50 -58 0C-48 -36 -48 -56 -76 -88z"
_EGG = "M0 -54C26 -54 42 -14 42 12C42 40 22 54 0 54S-42 40 -42 12C-42 -14 -26 -54 0 -54z"
_CRACK = [(0, -60), (-6, -34), (9, -17), (-7, 0), (9, 17), (-6, 34), (4, 60)]


def _cow():
    return join(mirrored(shape(leaf(16, -14, 42, -16, 12), "#6b5a8c", width=2), tube("M12 -20l5 -10", BUTTER, 4, 2)),
                shape(ellipse(0, -2, 25, 24), WHITE, flat(blob(-17, -15, 15, seed=2), "#6b5a8c"), width=2),
                mirrored(flat(circle(10, -4, 3.2), INK)),
                shape(ellipse(0, 14, 22, 13), BLUSH, mirrored(flat(ellipse(8, 13, 2.4, 3.4), edge(PINK))), width=2))


def jug(tilt=0):
    """The milk stays level as the jug tilts about its spout."""
    level = -132 if tilt else -52
    milk = turned(tilt, *SPOUT, flat(rect(-300, level, 600, 400), WHITE), line(f"M-300 {level}h600", MILK_EDGE, 2))
    return join(tube("M38 -60C92 -66 88 26 52 34", BLUE, 12),
                shape(_JUG, "#b9deff", milk, flat(rect(-80, 70, 160, 30), SKY), outline=edge(BLUE), shade=9),
                tube("M-74 -87Q-20 -79 42 -87", SKY, 6, outline=edge(BLUE)),
                shape(circle(-6, 18, 43), lighter(SKY, 0.35), width=0), at(-6, 20, _cow(), scale=0.95))


def milk_stream(thickness, reach=252, splash=0):
    """From the spout in the top right corner, into the bowl."""
    drops = [shape(circle(-12 + x * splash, 108 - y * splash, r), WHITE, width=2, outline=MILK_EDGE)
             for x, y, r in ((-26, 18, 5), (24, 24, 6), (-16, 36, 3.5), (36, 8, 4)) if splash]
    puddle = splash and shape(ellipse(-12, 112, 38 * splash, 12 * splash), WHITE, width=2, outline=MILK_EDGE)
    return join(puddle, tube(f"M44 -121C4 -112 -10 -70 -12 {reach - 142}", WHITE, thickness, 2, MILK_EDGE), drops)


def flour_heap(rx, height):
    outline = (f"M{-rx} 0C{-rx * .6} {-height * .3} {-rx * .35} {-height} 0 {-height}"
               f"S{rx * .6} {-height * .3} {rx} 0Q0 {rx * .5} {-rx} 0z")
    return shape(outline, "#fffaee", pattern=dots(FLOUR_EDGE, 9, 0.2, angle=25), width=2, outline=FLOUR_EDGE,
                 shade=height / 7)


def _wheat():
    grains = [mirrored(shape(leaf(0, y, 13, y - 13, 7), BUTTER, width=1.5)) for y in (-6, 4, 14)]
    return join(line("M0 24V-8", edge(BUTTER), 2.5), grains, shape(leaf(0, -8, 0, -26, 7), BUTTER, width=1.5))


def _flour_bowl_rim():
    return tube(ellipse(0, -28, 100, 28), lighter(LILAC, 0.6), 7, outline=edge(LILAC))


def flour_bowl_front():
    return join(shape("M-100 -28A100 28 0 0 0 100 -28C100 30 70 60 44 62H-44C-70 60 -100 30 -100 -28z", LILAC,
                      pattern=dots(step=26, opacity=0.45), shade=9, shine="M-84 2q6 24 22 36"),
                clip(rect(-110, -30, 220, 60), _flour_bowl_rim()),
                shape(ellipse(0, 33, 32, 24), CREAM, width=2), at(0, 33, _wheat(), rotate=50, scale=0.9))


def spoon():
    """Its bowl is in the lower left corner, where the flour is put."""
    wood = "#e9a866"
    return join(tube("M-34 34L56 -58", wood, 13), tube("M26 -27L56 -58", PINK, 16), highlight("M28 -35l22 -23", 3),
                at(-42, 44, shape(ellipse(0, 0, 25, 20), wood, flat(ellipse(0, -2, 18, 13), darker(wood, 0.18))),
                   rotate=-20))


def egg():
    freckles = "".join(circle(*spot) for spot in ((16, -18, 2), (24, 14, 2.6), (10, 26, 1.8), (-18, 22, 2), (27, -2, 1.5)))
    return shape(_EGG, SHELL,
                 flat(freckles, SHELL_EDGE, 0.4), outline=SHELL_EDGE, shade=8, shine="M-26 -10q4 -20 16 -30")


def cracked_egg(opening):
    """Split from top to bottom; the halves swing apart about the tip."""
    def half(side):
        piece = (clip(polygon(_CRACK + [(side * 80, 60), (side * 80, -60)]), egg())
                 + clip(_EGG, line(polyline(_CRACK), SHELL_EDGE, 3)))
        return at(side * opening * 0.2, 0, turned(-side * opening, 0, -50, piece))
    return half(-1) + half(1)


def yolk(rx, ry):
    return shape(ellipse(0, 0, rx, ry), YOLK, width=2, outline="#d9881a",
                 shine=f"M{-rx * .55} {-ry * .15}q{rx * .1} {-ry * .35} {rx * .4} {-ry * .4}")


def assets():
    yield sprite("milk", 180, 200, jug())
    yield sprite("milk2", 320, 400, at(-98, -38, at(-SPOUT[0], -SPOUT[1], jug(62)), rotate=-62))
    streams = (milk_stream(14, 170), milk_stream(16, splash=0.7), milk_stream(17, splash=1), milk_stream(8, splash=0.5))
    for number, stream in enumerate(streams, 1):
        yield sprite(f"MilkInBowl_Ani_{number}", 110, 262, stream)

    yield sprite("Flore_Bowl_frist-part", 220, 160, flour_bowl_front())
    yield sprite("Flore_Bowl_back-part", 220, 160, ground_shadow(4, 60, 80, 15),
                 shape(ellipse(0, -28, 100, 28), darker(LILAC, 0.1)),
                 _flour_bowl_rim())
    yield sprite("Flore_Bowl_powder", 200, 130, at(0, 8, flour_heap(92, 58)))
    yield sprite("Flore_Bowl_spoon", 136, 140, spoon())
    # It doubles as the spoon's probe, hence the wide margin.
    yield sprite("Flore_Bowl_on-spoon", 100, 100, at(3, 0, flour_heap(23, 24)))
    yield sprite("Flore_Bowl_in-bowl-powder", 84, 56, at(0, 10, flour_heap(38, 28)))

    yield sprite("Egg_Anim_New_1", 120, 140, egg())
    for number, opening in enumerate((0, 12, 30, 44), 2):
        yield sprite(f"Egg_Anim_New_{number}", 230, 160, cracked_egg(opening))
    yield sprite("Egg_Anim_inner-part", 70, 110,
                 shape("M0 -52C6 -20 30 -6 30 22C30 60 -30 60 -30 22C-30 -6 -6 -20 0 -52z", "#fffdf0", width=2,
                       outline=FLOUR_EDGE, opacity=0.92), at(0, 22, yolk(20, 21)))
