"""The park that both races are run in. Whatever grows or is built there stands on the origin."""

from artkit import *
from artkit import props

GRASS = "#93dd86"
FOLIAGE = "#55c677"
BARK = "#b9805a"


def daylight(width, height):
    return flat(rect(0, 0, width, height), linear("#6dbcff", "#aee0ff", "#f1f6ff"))


def rainbow(x, y, radius, band):
    return fade(0.85, (line(arc(x, y, radius - i * band, 180, 360), lighter(colour, 0.4), band + 0.5)
                      for i, colour in enumerate(RAINBOW)))


def puffy_cloud(width, height):
    """About its middle."""
    return shape(cloud(0, 0, width, height), WHITE, shade=height * 0.12, outline="#cfe2fb", width=width / 70,
                 fill=linear(WHITE, "#f3f6ff"))


def cottage(roof):
    """70 wide and 66 tall."""
    return join(shape(rect(12, -62, 10, 22, 2), CREAM, width=1.5), shape(rect(-27, -36, 54, 36, 3), CREAM, width=1.5),
                shape(polygon([(-37, -32), (0, -68), (37, -32)], 6), roof, width=1.5),
                flat(rect(-19, -23, 14, 23, 5), darker(roof, 0.1)), shape(rect(4, -25, 15, 14, 3), SKY, width=1.2))


def round_tree(colour, fruit):
    """270 wide and 340 tall, with `fruit` hung all over it."""
    trunk = shape("M-34 -4Q-16 -30 -17 -150H17Q16 -30 34 -4Q0 4 -34 -4z", BARK,
                  line("M-4 -30q-4 -24 0 -44M7 -66v-24", edge(BARK), 3, 0.4), shade=9, width=4.5)
    tufts = line("".join(f"M{x} {y}q12 14 26 2q14 10 24 -6" for x, y in ((-84, -168), (20, -146), (-14, -226))),
                 darker(colour, 0.3), 4, 0.45)
    crown = shape(scallop(0, -216, 110, 98, 10, 0.58), colour, tufts, shade=22, shine=12, width=4.5)
    spots = ((-70, -232), (-16, -282), (54, -256), (82, -196), (16, -188), (-42, -138))
    return join(trunk, crown, (at(x, y, fruit) for x, y in spots))


def apple_tree():
    apple = join(shape(leaf(0, -12, 14, -24, 7), lighter(LEAF, 0.4), width=2),
                 shape(circle(0, 0, 14), CHERRY, flat(circle(-5, -5, 3.5), WHITE, 0.7)))
    return round_tree(FOLIAGE, apple)


def blossom_tree():
    return round_tree("#ffa9cd", props.flower(WHITE, 16))


def bloom(colour):
    """A flower 44 tall."""
    return join(line("M0 0V-26", darker(FOLIAGE, 0.15), 3),
                flat(leaf(0, -2, 14, -16, 7) + leaf(0, -2, -14, -16, 7), FOLIAGE),
                at(0, -31, props.flower(colour, 13, WHITE if colour == BUTTER else BUTTER)))


def toadstool():
    return join(shape(rect(-6, -18, 12, 18, 5), CREAM, width=2),
                shape("M-19 -15C-19 -42 19 -42 19 -15Q0 -10 -19 -15z", CHERRY,
                      flat(circle(-8, -22, 3.5) + circle(3, -29, 3) + circle(10, -19, 3), WHITE), width=2))


def tuft():
    return line("M-3 0q-1 -7 -6 -10M0 0v-14M3 0q1 -7 6 -10", darker(FOLIAGE, 0.05), 2.5, 0.7)


def chequers(x, y, columns, rows, width, height):
    """The dark squares of a chequered flag, from its top-left corner."""
    return flat("".join(rect(x + column * width, y + row * height, width, height)
                        for column in range(columns) for row in range(rows) if (column + row) % 2 == 0), "#54408a")
