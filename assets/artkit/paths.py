"""Outlines, as SVG path data. Nothing here draws: hand the result to shape(), flat() or line().

Round things take their centre, boxes their top-left corner. Paths are strings, so `a + b` is one
path of two parts, and hand-written data such as "M0 0Q20 -30 40 0z" works wherever these do.
"""

import math
import random


def num(value):
    """A number as short SVG text."""
    return f"{round(value, 3) + 0:g}"


def _xy(*points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point `radius` away from (x, y); 0 degrees is to the right, 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def between(a, b, amount=0.5):
    """The point part of the way from a to b."""
    return a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount


def ellipse(x, y, rx, ry):
    radii = _xy((rx, ry))
    return f"M{_xy((x - rx, y))}a{radii} 0 1 1 {num(2 * rx)} 0a{radii} 0 1 1 {num(-2 * rx)} 0z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    """A box from its top-left corner. A radius too big for it gives a capsule."""
    r = min(radius, width / 2, height / 2)
    if r <= 0:
        return f"M{_xy((x, y))}h{num(width)}v{num(height)}h{num(-width)}z"
    turn = f"a{_xy((r, r))} 0 0 1 "
    return (f"M{_xy((x + r, y))}h{num(width - 2 * r)}{turn}{_xy((r, r))}v{num(height - 2 * r)}{turn}{_xy((-r, r))}"
            f"h{num(2 * r - width)}{turn}{_xy((-r, -r))}v{num(2 * r - height)}{turn}{_xy((r, -r))}z")


def box(x, y, width, height, radius=0):
    """rect(), placed by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, radius)


def polygon(points, radius=0):
    """A closed outline through the points, its corners rounded off over `radius` units."""
    points = list(points)
    if not radius:
        return f"M{_xy(*points)}z"
    corners = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, other, min(0.5, radius / (math.dist(corner, other) or 1)))
                      for other in (before, after))
        corners.append(f"{_xy(start)}Q{_xy(corner, end)}")
    return "M" + "L".join(corners) + "z"


def polyline(points):
    return f"M{_xy(*points)}"


def curve(points, closed=False, tension=1.0):
    """A smooth line through the points. Give a point twice for a corner."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    pull = tension / 6
    data = f"M{_xy(points[0])}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = (b[0] + (c[0] - a[0]) * pull, b[1] + (c[1] - a[1]) * pull)
        arriving = (c[0] - (d[0] - b[0]) * pull, c[1] - (d[1] - b[1]) * pull)
        data += f"C{_xy(leaving, arriving, c)}" if b != c else ""
    return data + ("z" if closed else "")


def smooth(points, tension=1.0):
    """A smooth closed outline through the points."""
    return curve(points, True, tension)


def symmetric(points, x=0):
    """One side's points, top to bottom, followed by their mirror images about `x`: for smooth() or polygon()."""
    return list(points) + [(2 * x - px, py) for px, py in reversed(points) if px != x]


def arc(x, y, radius, start, end):
    """Part of a circle, clockwise from `start` to `end` degrees (0 is right, 90 is down)."""
    return (f"M{_xy(polar(x, y, radius, start))}A{_xy((radius, radius))} 0 {int((end - start) % 360 > 180)} 1 "
            f"{_xy(polar(x, y, radius, end))}")


def star(x, y, radius, points=5, inner=0.52, soft=0.16):
    """A star with one tip up. `inner` and `soft` (the rounding) are fractions of the radius."""
    return polygon((polar(x, y, radius * (inner if i % 2 else 1), i * 180 / points - 90) for i in range(2 * points)),
                   radius * soft)


def sparkle(x, y, radius):
    """A four-pointed twinkle."""
    return f"M{_xy((x, y - radius))}" + "".join(
        f"Q{_xy(polar(x, y, radius * 0.16, angle - 45), polar(x, y, radius, angle))}"
        for angle in (0, 90, 180, 270)) + "z"


def _scaled(x, y, size, start, *curves):
    def placed(values):
        return _xy(*((x + px * size, y + py * size) for px, py in zip(values[::2], values[1::2])))
    return "M" + placed(start) + "".join("C" + placed(values) for values in curves) + "z"


def heart(x, y, radius):
    return _scaled(x, y, radius, (0, 0.9), (-0.4, 0.62, -1, 0.2, -1, -0.32), (-1, -0.95, -0.2, -1.05, 0, -0.48),
                   (0.2, -1.05, 1, -0.95, 1, -0.32), (1, 0.2, 0.4, 0.62, 0, 0.9))


def drop(x, y, radius):
    """A drop, tip up, whose belly is the circle at (x, y)."""
    return _scaled(x, y, radius, (0, -1.8), (0.4, -1.1, 1, -0.6, 1, 0), (1, 1.33, -1, 1.33, -1, 0),
                   (-1, -0.6, -0.4, -1.1, 0, -1.8))


def crescent(x, y, radius):
    """A moon, open to the upper right."""
    top, tip = polar(x, y, radius, -85), polar(x, y, radius, 15)
    return (f"M{_xy(top)}A{_xy((radius, radius))} 0 1 0 {_xy(tip)}"
            f"A{_xy((radius * 0.78, radius * 0.78))} 0 0 1 {_xy(top)}z")


def _around(x, y, rx, ry, count, turn=0.0):
    angles = (math.tau * (i + turn) / count for i in range(count))
    return [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]


def blob(x, y, rx, ry=None, seed=0, wobble=0.18, lumps=9):
    """A puddle or a splat; each seed gives another."""
    chance = random.Random(seed)
    return smooth(between((x, y), point, 1 + chance.uniform(-wobble, wobble))
                  for point in _around(x, y, rx, ry or rx, lumps))


def bumpy(points, bulge=0.6, closed=True):
    """Bumps from point to point, outwards when the points run clockwise. 0.5 is half circles; more is flatter."""
    points = list(points)
    steps = zip(points, points[1:] + (points[:1] if closed else []))
    return f"M{_xy(points[0])}" + "".join(
        f"A{_xy((math.dist(a, b) * bulge,) * 2)} 0 0 1 {_xy(b)}" for a, b in steps) + ("z" if closed else "")


def scallop(x, y, rx, ry=None, count=12, bulge=0.6):
    """An ellipse edged with bumps: a flower, a doily, a thought bubble."""
    return bumpy(_around(x, y, rx, ry or rx, count, 0.5), bulge)


def cloud(x, y, width, height=None):
    """A flat-bottomed cloud."""
    height = height or width * 0.55
    outline = ((-0.36, 0.5), (-0.58, 0.5, -0.54, -0.06, -0.32, -0.02), (-0.34, -0.56, 0.04, -0.7, 0.12, -0.24),
               (0.22, -0.42, 0.38, -0.24, 0.35, 0.02), (0.55, 0.02, 0.55, 0.5, 0.37, 0.5))
    start, *curves = ([value * (height if i % 2 else width) for i, value in enumerate(values)] for values in outline)
    return _scaled(x, y, 1, start, *curves)


def leaf(x1, y1, x2, y2, width):
    """A pointed leaf or petal from one tip to the other."""
    length = math.dist((x1, y1), (x2, y2))
    nx, ny = (y2 - y1) / length * width, (x1 - x2) / length * width
    mx, my = between((x1, y1), (x2, y2))
    return f"M{_xy((x1, y1))}Q{_xy((mx + nx, my + ny), (x2, y2))}Q{_xy((mx - nx, my - ny), (x1, y1))}z"
