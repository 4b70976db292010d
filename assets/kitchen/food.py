"""Food that is cooked in the kitchen and turns up again on the table."""

import random

from artkit import *
from bake.recipes import Picture

BATTER = "#ffe7a6"
GOLDEN = "#e8a04e"
SPONGE = "#ffdf9c"
CRUST = "#a9662f"
CORN = "#fffbe9"
CORN_EDGE = "#c99a4a"


def sprite(name, width, height, *parts):
    """A picture drawn about its middle, which is the point that the scene places."""
    return Picture(f"PANCAKE_{name}.png", svg(width, height, parts, centred=True))


def _disc(rx, ry, thickness):
    top = -thickness / 2
    return f"M{-rx} {top}a{rx} {ry} 0 0 1 {2 * rx} 0v{thickness}a{rx} {ry} 0 0 1 {-2 * rx} 0z"


def pancake(rx, ry, thickness, topping=True):
    top = -thickness / 2
    syrup = shape(blob(0, top, rx * 0.52, ry * 0.55, seed=4), "#c46f2e", width=0, shine=2)
    butter = shape(polygon([(-13, -3), (2, -9), (14, -4), (14, 2), (-1, 8), (-13, 3)], 3), "#fff08c", width=1.5,
                   outline=CRUST, shine=2)
    return join(shape(_disc(rx, ry, thickness), SPONGE, outline=CRUST, shade=3),
                flat(ellipse(0, top, rx - 4, ry - 3), radial("#dc8b3c", (0.7, GOLDEN), "#f6c474")),
                highlight(f"M{-rx * .78} {top - 1}q{rx * .08} {-ry * .45} {rx * .34} {-ry * .58}", 3, 0.55),
                topping and (syrup, at(0, top - 3, butter, scale=rx / 60)))


def plate(rx, ry, colour):
    return join(ground_shadow(2, 12, rx * 0.96, ry * 0.92),
                shape(ellipse(0, 6, rx * 0.93, ry * 0.95), darker(colour, 0.1)),
                shape(ellipse(0, 0, rx, ry), colour, line(ellipse(0, 0, rx * 0.89, ry * 0.84), WHITE, 4, dash=(0, 13))),
                shape(ellipse(0, 1, rx * 0.76, ry * 0.68), WHITE, width=2, outline=darker(colour, 0.15)))


def popcorn():
    """One piece, 50 across."""
    puffs = [circle(-11, -5, 12), circle(3, -12, 12), circle(13, 1, 11), circle(3, 11, 12), circle(-11, 9, 10)]
    return merged(puffs, CORN, glow(0, 2, 15, BUTTER, 1), line("M-7 -3q3 6 8 4q3 -5 8 -3M1 1q0 5 -4 7", CORN_EDGE, 2),
                  width=2.5, outline=CORN_EDGE)


def popcorn_heap(rows, spacing=19, size=0.56):
    """Rows of so many pieces, from the bottom one on the origin upwards."""
    chance = random.Random(3)
    return [at((i - (count - 1) / 2) * spacing, -row * spacing * 0.72 + chance.uniform(-2, 2), popcorn(), scale=size,
               rotate=chance.uniform(0, 360))
            for row, count in reversed(list(enumerate(rows))) for i in range(count)]


def popcorn_tub(width, height):
    """Striped, standing on the origin."""
    top, foot = width / 2, width * 0.38
    bands = "".join(polygon([(top * a, -height - 9), (top * b, -height - 9), (foot * b, 3), (foot * a, 3)])
                    for a, b in ((-0.72, -0.43), (-0.15, 0.15), (0.43, 0.72)))
    rim = bumpy([(-top + i * width / 7, -height) for i in range(8)], 0.62, closed=False)
    badge = shape(circle(0, 0, 15), BUTTER, flat(star(0, 1, 10), WHITE), width=2)
    return shape(f"{rim}L{foot} -4Q0 6 {-foot} -4z", CHERRY, flat(bands, WHITE), at(0, -height * 0.44, badge), shade=6)
