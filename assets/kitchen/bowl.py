"""The mixing bowl, upright and pouring, what is in it, and the blender."""

import math

from artkit import *
from bake.recipes import Picture
from kitchen.food import BATTER, sprite
from kitchen.ingredients import FLOUR_EDGE, MILK_EDGE, yolk

GLAZE = "#62b4ff"
BATTER_EDGE = "#d5a852"
STEEL = "#d6d9ee"

# The bowl is drawn about the middle of its rim.
_NEAR_RIM = "M-138 0A138 48 0 0 0 138 0"
_RIM = tube(ellipse(0, 0, 138, 48), lighter(GLAZE, 0.75), 8, outline=edge(GLAZE))


def back():
    return shape(ellipse(0, 0, 138, 48), GLAZE, fill=linear("#b5dbff", "#7fb2ea")) + _RIM


def front():
    band = "M-150 34Q0 140 150 34"
    hearts_on_band = [at(x, 87 - 53 * (x / 150) ** 2, flat(heart(0, 0, 10), PINK), rotate=-x / 4)
                      for x in range(-100, 101, 40)]
    return join(shape(box(0, 132, 124, 22, 10), darker(GLAZE, 0.12)),
                shape(_NEAR_RIM + "C138 86 92 134 0 134S-138 86 -138 0z", GLAZE, line(band, WHITE, 32, 0.92),
                      hearts_on_band, shade=10),
                clip(rect(-150, -2, 300, 70), _RIM))


def swirl(turns, colour, width, start=0):
    steps = round(turns * 12)
    return line(curve((104 * i / steps * math.cos(start + i * math.tau / 12),
                       32 * i / steps * math.sin(start + i * math.tau / 12)) for i in range(1, steps + 1)), colour, width)


def mixture(stage):
    """From streaks of egg and lumps of flour (0) to smooth batter (2)."""
    colour = mix(WHITE, BATTER, (0.35, 0.7, 1)[stage])
    lumps = [shape(blob(x, y, 13 - 5 * stage, 7 - 2 * stage, seed=x), WHITE, width=1.5, outline=FLOUR_EDGE)
             for x, y in ((-70, -8), (52, -18), (78, 8), (-30, 18), (-14, -24)) if stage < 2]
    return shape(ellipse(0, -2, 122, 42), colour,
                 swirl(2.5, ("#ffc63d", "#ffd673", "#f3cf7c")[stage], 9 - 2 * stage, stage * 2),
                 swirl(2.5, lighter(colour, 0.7), 3, stage * 2 + 2.5), lumps, width=2, outline=BATTER_EDGE)


def raw_egg():
    return shape(blob(0, 4, 50, 19, seed=5, wobble=0.1), "#fff8dc", width=2, outline=FLOUR_EDGE) + yolk(22, 14)


def near_half(piece):
    return clip(rect(-130, 2, 260, 60), piece)


def milk(rx, ry, ripple):
    return shape(ellipse(0, -4, rx, ry), WHITE, line(ellipse(0, -4, rx * ripple, ry * ripple), MILK_EDGE, 2, 0.45),
                 fill=WHITE, width=2, outline=MILK_EDGE)


def blender():
    """398 tall about its middle; the switch goes 103 above that and the blades at the very bottom."""
    body = "M0 -195C34 -195 43 -170 43 -130C43 -70 32 -40 30 10Q0 22 -30 10C-32 -40 -43 -70 -43 -130C-43 -170 -34 -195 0 -195z"
    return join(shape(rect(-8, 40, 16, 158, 4), STEEL, fill=linear(WHITE, darker(STEEL), angle=0)),
                shape("M-29 6H29Q26 52 12 66H-12Q-26 52 -29 6z", WHITE, shade=6),
                shape(body, ROSE, flat(rect(-50, -200, 100, 34), WHITE, 0.9),
                      line("M-16 -44H16M-15 -31H15M-14 -18H14", WHITE, 5, 0.8), shade=7, shine="M-31 -156q-3 8 -3 16"))


def whisk(turn):
    loops = "".join(f"M0 -34C{x} -14 {x * 1.1} 26 0 26S{-x} -14 0 -34" for x in ((44, 18), (34, 5))[turn])
    whirl = line("M-44 -12q-8 10 0 18M44 -12q8 10 0 18", edge(STEEL), 2.5, 0.7) if turn else ""
    return tube(loops, WHITE, 3, 2, edge(STEEL)) + shape(box(0, -34, 22, 16, 5), STEEL, width=2.5) + whirl


def power_button(on, radius):
    colour = LEAF if on else BUTTER
    ink = WHITE if on else edge(ORANGE)
    return join(on and glow(0, 0, radius * 1.4, "#c8ffb8", 1), shape(circle(0, 0, radius), WHITE, width=2.5),
                shape(circle(0, 0, radius * 0.82), colour, width=1.5, shine=2),
                line(arc(0, 1, radius * 0.42, -52, 232) + f"M0 {-radius * .5}V0", ink, radius * 0.16))


def upright_pictures():
    rim = (20, -57)
    yield sprite("Bowl_frist-part", 340, 230, at(*rim, front()))
    yield sprite("Bowl_back-part", 340, 230, ground_shadow(24, 80, 112, 20), at(*rim, back()))
    yield sprite("MilkInBowl_1", 250, 96, milk(96, 30, 0.4))
    yield sprite("MilkInBowl2", 250, 96, milk(120, 40, 0.7))
    yield sprite("Inner_egg2", 120, 60, raw_egg())
    yield Picture("egg2_Half.png", svg(120, 60, near_half(raw_egg()), centred=True))
    for stage in range(3):
        yield sprite(f"Bowl_Anim_{stage + 1}", 256, 96, mixture(stage))
        yield Picture(f"{stage + 1}_Half.png", svg(256, 96, at(-2, 0, near_half(mixture(stage))), centred=True))


def pouring_pictures():
    """The rim's middle is (109, 215) from the front's lower left corner, and the stream lands on each pancake."""
    yield sprite("Bowl2_Anim_frist-part", 280, 326, at(-31, -52, front(), rotate=-45))
    yield sprite("Bowl2_Anim_back-part", 226, 226, at(0, 0, back(), rotate=-45))
    yield sprite("Bowl2_Anim_midal-part", 246, 202, at(-16, -18, at(-8, 12, mixture(2), scale=(1, 0.9)), rotate=-45))
    yield sprite("Bowl2_Anim_ani", 60, 96,
                 shape("M12 -47H28V-36C2 -28 -6 -4 -7 40Q-14 48 -21 40C-22 -6 -14 -38 12 -47z", BATTER, width=2,
                       outline=BATTER_EDGE, shine=3))


def blender_pictures():
    yield sprite("Grander_Big_machine", 92, 398, blender())
    yield sprite("Grander_Small_grinder", 100, 210,
                 at(0, -10, blender(), at(0, -103, power_button(False, 28)), at(0, 204, whisk(0)), scale=(0.56, 0.46)))
    for turn in range(2):
        yield sprite(f"Grander_Big_Anim_{turn + 1}", 104, 92, whisk(turn))
    yield sprite("Grander_Big_off", 84, 84, power_button(False, 28))
    yield sprite("Grander_Big_on", 84, 84, power_button(True, 28))


def assets():
    yield from upright_pictures()
    yield from pouring_pictures()
    yield from blender_pictures()
