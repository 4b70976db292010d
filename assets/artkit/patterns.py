"""Repeating prints on a clear ground: paints for shape(pattern=...) or flat(). `step` is the repeat in units."""

from .colour import BUTTER, WHITE
from .draw import at, define, fade, flat, join, line
from .paths import circle, crescent, heart, num, rect, scallop, star


def tile(width, height, *parts, angle=0):
    """A print of your own, from one tile."""
    return define("pattern", f'patternUnits="userSpaceOnUse" width="{num(width)}" height="{num(height)}" '
                  f'patternTransform="rotate({num(angle)})"', join(parts))


def scatter(motif, step, other=None, opacity=1, angle=0):
    """A motif drawn about the origin, in staggered rows; `other` takes every second row."""
    second = other or motif
    return tile(step, 2 * step, fade(opacity, at(step / 2, step / 2, motif),
                                     at(0, 1.5 * step, second), at(step, 1.5 * step, second)), angle=angle)


def dots(colour=WHITE, step=24, opacity=0.85, angle=0):
    return scatter(flat(circle(0, 0, step * 0.17), colour), step, opacity=opacity, angle=angle)


def hearts(colour=WHITE, step=26, opacity=0.85, angle=0):
    return scatter(flat(heart(0, 0, step * 0.22), colour), step, opacity=opacity, angle=angle)


def stars(colour=WHITE, step=26, opacity=0.85, angle=0):
    return scatter(flat(star(0, 0, step * 0.28), colour), step, opacity=opacity, angle=angle)


def moons(colour=WHITE, step=40, opacity=0.85, angle=0):
    return scatter(flat(crescent(0, 0, step * 0.2), colour), step, flat(star(0, 0, step * 0.16), colour), opacity,
                   angle)


def flowers(colour=WHITE, step=34, opacity=0.9, angle=0, middle=BUTTER):
    daisy = flat(scallop(0, 0, step * 0.15, count=5, bulge=0.5), colour) + flat(circle(0, 0, step * 0.08), middle)
    return scatter(daisy, step, opacity=opacity, angle=angle)


def stripes(colour=WHITE, step=24, opacity=0.7, angle=0, share=0.45):
    """Level stripes; angle=90 stands them up. `share` is how much of each repeat they cover."""
    return tile(step, step, flat(rect(0, 0, step, step * share), colour, opacity), angle=angle)


def checks(colour=WHITE, step=40, opacity=0.6, angle=0):
    half = step / 2
    return tile(step, step, flat(rect(0, 0, half, half) + rect(half, half, half, half), colour, opacity), angle=angle)


def gingham(colour=WHITE, step=32, opacity=0.4, angle=0):
    return tile(step, step, flat(rect(0, 0, step, step / 2), colour, opacity),
                flat(rect(0, 0, step / 2, step), colour, opacity), angle=angle)


def zigzags(colour=WHITE, step=24, opacity=0.8, angle=0):
    path = f"M{-step / 2} {step * 0.3}" + f"l{step / 2} {step * 0.4}l{step / 2} {-step * 0.4}" * 2
    return tile(step, step, line(path, colour, step * 0.18, opacity), angle=angle)


def waves(colour=WHITE, step=32, opacity=0.8, angle=0):
    path = f"M{-step / 2} {step * 0.3}q{step / 4} {-step / 4} {step / 2} 0" + f"t{step / 2} 0" * 3
    return tile(step, step * 0.6, line(path, colour, step * 0.12, opacity), angle=angle)
