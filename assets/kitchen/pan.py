"""The frying pan, its pancakes, the plate and the kitchen timer."""

from artkit import *
from bake.recipes import Picture
from kitchen.bowl import BATTER_EDGE
from kitchen.food import BATTER, pancake, plate, sprite

IRON = "#5c5288"

# A pancake in the pan is swapped for the picture of the one that is carried, which is this much larger.
CARRIED = 1.8


def frying_pan():
    """From its top left corner, about the four pancakes at (132, 52)."""
    return join(tube("M246 58L300 52", SILVER, 13),
                tube("M296 52L398 40", CHERRY, 26), highlight("M300 46L368 38", 5), flat(circle(396, 40, 5), edge(CHERRY)),
                shape("M7 52C12 96 60 117 132 117S252 96 257 52z", CHERRY, shade=4),
                shape(ellipse(132, 52, 125, 48), SILVER, outline=edge(IRON)),
                shape(ellipse(132, 52, 118, 43), IRON, flat(ellipse(132, 57, 104, 36), lighter(IRON, 0.14)),
                      highlight("M34 42q14 -18 48 -25", 4, 0.35), width=2))


def raw_pancake():
    bubbles = "".join(ellipse(x, y, 2.6, 1.5) for x, y in ((-14, -2), (4, -5), (16, 2), (-3, 4)))
    return shape(ellipse(0, 0, 31, 12.5), BATTER, flat(bubbles, BATTER_EDGE, 0.7), width=2, outline=BATTER_EDGE, shine=2)


def timer():
    ticks = "".join(polyline([polar(0, 0, 27, angle), polar(0, 0, 32, angle)]) for angle in range(0, 360, 30))
    return join(mirrored(tube("M24 34l9 13", BUTTER, 6, 2),
                         at(32, -34, shape("M-17 5C-17 -18 17 -18 17 5z", BUTTER, width=2.5, shine=3), rotate=42)),
                shape(circle(0, 0, 44), ROSE, shine=3), shape(circle(0, 0, 35), WHITE, width=2), line(ticks, PLUM, 2.5))


def assets():
    yield Picture("PANCAKE_pancake-plate.png", svg(420, 120, frying_pan()))
    # Tall margins: it is carried well above the finger, and has to reach the plate when the finger does.
    yield sprite("pancake", 70, 130, raw_pancake())
    yield sprite("ready-pancake", 70 * CARRIED, 130 * CARRIED, pancake(56, 19, 9, topping=False))
    yield sprite("INNERPLATE_plate", 270, 130, at(4, 6, plate(124, 44, MINT)))
    yield sprite("INNERPLATE_pancake", 170, 84, pancake(78, 26, 17))
    yield sprite("clock", 108, 106, timer())
    # It turns about the point 0.4 along and 0.1 up.
    yield Picture("PANCAKE_stick.png",
                  svg(20, 40, flat(polygon([(8, 5), (12, 36), (4, 36)], 1), INK), flat(circle(8, 36, 4), CHERRY)))
