"""The three fabrics, from the bolt to the finished pillow, and what lies on the cloth on the way.

All that lies on the cloth is drawn in frame coordinates and cut out by layer(), so that the scissors and
the needle run along the drawn lines.
"""

import random
from dataclasses import dataclass

from artkit import *
from artkit import props
from artkit.room import HEIGHT
from bake.recipes import Picture

LEFT, TOP, RIGHT, BOTTOM = 230, 175, 784, 597  # The cuts.
MARGIN = 50                                    # What is cut off.
PILLOW_SIZE = (620, 490)                       # Shrunk to a fifth in the fight, it must still reach every head.
NARROWED = (0.86, 1)
CUT = rect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP)


@dataclass(frozen=True)
class Fabric:
    colour: str
    trim: str
    print: object  # From a size to a pattern.


def _hearts(step):
    return scatter(flat(heart(0, 0, step * 0.22), WHITE), step, flat(heart(0, 0, step * 0.13), CHERRY), opacity=0.9)


def _night(step):
    return scatter(flat(crescent(0, 0, step * 0.22), MOONLIGHT), step,
                   flat(star(0, 0, step * 0.17), WHITE) + flat(circle(0, step * -0.33, step * 0.03), WHITE))


def _meadow(step):
    daisy = at(step / 4, step / 4, props.flower(WHITE, 20, ORANGE), scale=step / 100)
    sprig = at(step * 0.75, step * 0.75, flat(leaf(0, 6, -13, -9, 7) + leaf(0, 6, 13, -9, 7), LEAF), scale=step / 70)
    return tile(step, step, flat(rect(0, 0, step, step / 2), ORANGE, 0.22),
                flat(rect(0, 0, step / 2, step), ORANGE, 0.22),
                daisy, sprig)


FABRICS = {
    1: Fabric("#ff9cc2", ROSE, _hearts),
    2: Fabric("#7fa6f5", BUTTER, _night),
    3: Fabric("#ffe58c", MINT, lambda step: _meadow(step * 1.3)),
}


def layer(size, *parts, centre=(512, 384), scale=(1, 1)):
    """The picture that shows the parts where they are drawn, once a scene places and scales it like this."""
    return svg(*size, at(0, 0, at(-centre[0], centre[1] - HEIGHT, parts), scale=(1 / scale[0], 1 / scale[1])),
               centred=True)


def _woven(path, fabric):
    return join(flat(path, fabric.colour), flat(path, fabric.print(62)), flat(path, gingham(step=5, opacity=0.07)))


def cut_cloth(fabric):
    """The lower of its two layers shows on the right, where the cotton goes in."""
    mouth = f"M{RIGHT - 2} {TOP + 14}C{RIGHT + 38} {TOP + 90} {RIGHT + 38} {BOTTOM - 90} {RIGHT - 2} {BOTTOM - 14}z"
    return layer(PILLOW_SIZE, at(3, 7, flat(CUT, INK, 0.18)),
                 shape(mouth, fabric.colour, fill=linear(darker(fabric.colour, 0.35), lighter(fabric.colour, 0.7),
                                                         angle=0)),
                 _woven(CUT, fabric), line(CUT, edge(fabric.colour), 3))


def _pinked(corners, tooth=22):
    points = []
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        length = abs(x2 - x1) + abs(y2 - y1)
        steps = 2 * round(length / tooth)
        for step in range(steps):
            x, y = between((x1, y1), (x2, y2), step / steps)
            inwards = 8 * (step % 2) / length
            points.append((x - (y2 - y1) * inwards, y + (x2 - x1) * inwards))
    return polygon(points, 2)


def offcut(fabric, number):
    """1 is the left strip, 2 the bottom, 3 the right and 4 the top."""
    left, top, right, bottom = LEFT - MARGIN, TOP - MARGIN, RIGHT + MARGIN, BOTTOM + MARGIN
    whole = _pinked([(left, top), (right, top), (right, bottom), (left, bottom)])
    side = BOTTOM - TOP + 2
    strip = {1: rect(0, TOP - 1, LEFT + 2, side), 2: rect(0, BOTTOM - 2, 1024, 200),
             3: rect(RIGHT - 2, TOP - 1, 200, side), 4: rect(0, 0, 1024, TOP + 2)}[number]
    return layer((700, 560), clip(strip, at(3, 7, flat(whole, INK, 0.18)), _woven(whole, fabric),
                                  line(whole, edge(fabric.colour), 3)),
                 centre=(512, 385) if number == 4 else (513, 384))


def cut_guide():
    return layer((700, 450), line(CUT, WHITE, 9, dash=(16, 18)), line(CUT, INK, 4, 0.85, dash=(16, 18)), scale=NARROWED)


def creases(count):
    chance = random.Random(5)
    spots = [(310 + 132 * column, 235 + 100 * row) for row in range(4) for column in range(4)]
    chance.shuffle(spots)
    folds = []
    for x, y in spots[:count]:
        reach, kink = chance.uniform(55, 80), chance.uniform(10, 20)
        ridge = f"M{-reach} 0Q{-reach / 2} {-kink} 0 0T{reach} 0"
        ripple = join(blur(5, at(0, 7, line(ridge, SHADE, 13, 0.3)), at(0, -8, line(ridge, WHITE, 11, 0.65))),
                      flat(ridge + f"Q{reach / 2} {kink + 5} 0 4T{-reach} 0z", SHADE, 0.6))
        fold = join(ripple, at(14, 27, ripple, scale=0.6))
        folds.append(at(x + chance.uniform(-18, 18), y + chance.uniform(-10, 10), fold, rotate=chance.uniform(-50, 30)))
    return layer((700, 470), clip(CUT, folds), scale=(0.79, 0.9))


# The stitches, the size of the picture and its place. A picture is as long as the needle's run along it.
SEAMS = {
    1: ("M765 190H250", (750, 424), (506, 383)),
    2: ("M250 190V583", (750, 424), (505, 382)),
    3: ("M250 583H765", (728, 424), (507, 383)),
    4: ("M765 583V190", (750, 428), (508, 384)),
}
THREAD = "#9b4fe0"


def seam(path, size, centre):
    return layer(size, line(path, WHITE, 11, dash=(15, 16.25)), line(path, THREAD, 6, dash=(15, 16.25)), centre=centre,
                 scale=NARROWED)


def _plump(x, y):
    return smooth(symmetric([(0, -y), (x * 0.55, -y * 0.96), (x * 0.9, -y * 0.98), (x, -y * 0.9), (x * 0.96, -y * 0.55),
                             (x * 0.995, 0), (x * 0.96, y * 0.55), (x, y * 0.9), (x * 0.9, y * 0.98),
                             (x * 0.55, y * 0.96), (0, y)]))


def pillow(number):
    """Each has a trimming of its own, and a pale patch on which any paint shows."""
    fabric = FABRICS[number]
    corners = [(sx * 272, sy * 198) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    rim = [between(a, b, step / count) for a, b, count in zip(corners, corners[1:] + corners[:1], (11, 8, 11, 8))
           for step in range(count)]
    behind, patch, front = {
        1: (shape(bumpy([(x * 1.04, y * 1.07) for x, y in rim], 0.56), WHITE,
                  line(polygon((x * 1.065, y * 1.115) for x, y in rim), BLUSH, 6, dash=(0, 16)), outline=edge(PINK)),
            box(0, -8, 484, 296, 60), at(-214, -148, props.bow(fabric.trim), scale=1.25, rotate=-32)),
        2: (join(at(x * 1.02, y * 1.03, shape(scallop(0, 0, 23, count=10), BUTTER, shade=6, shine=3)) for x,
                 y in corners),
            bumpy([(x * 0.8 * (1 - 0.07 * (y / 198) ** 2), y * 0.7 * (1 - 0.1 * (x / 272) ** 2) - 8) for x,
                   y in rim[::2]],
                  0.66), at(218, 140, props.smiling_star(42), rotate=14)),
        3: (tube(_plump(286, 214), fabric.trim, 17) + line(_plump(286, 214), WHITE, 6, 0.8, dash=(3, 17)),
            scallop(0, -10, 238, 166, count=20, bulge=0.7),
            at(-196, 122, shape(leaf(0, 0, 62, 32, 20), LEAF), shape(leaf(0, 0, -30, -60, 20), LEAF),
               props.flower(PINK, 42))),
    }[number]
    body = _plump(280, 208)
    puckers = "".join(f"M{x * 0.96} {y * 0.93}l{-x * 0.09} {-y * 0.07}M{x * 0.93} {y * 0.97}l{-x * 0.05} {-y * 0.11}"
                      for x, y in corners)
    return svg(*PILLOW_SIZE, behind,
               shape(body, fabric.colour, shape(patch, "#fffdf8", fill="#fffdf8", outline=edge(fabric.colour), width=2.5),
                     at(0, -0.6, line(patch, fabric.trim, 3.5, dash=(9, 10)), scale=(0.945, 0.915)),
                     line(puckers, edge(fabric.colour), 3, 0.55),
                     flat(body, radial((0.62, SHADE, 0), (1, SHADE, 0.12), centre=(0.46, 0.42), radius=0.68)),
                     pattern=fabric.print(42), shade=14, shine=9, width=4), front, centred=True)


def swatch(fabric):
    """A length of it, hanging from its roll."""
    length = "M-68 -100H68V112" + "l-8.5 11l-8.5 -11" * 8 + "z"
    roll = rect(-73, -128, 146, 52, 14)
    return svg(184, 280, at(0, 0, at(3, 7, flat(length, INK, 0.18)),
                            shape(length, fabric.colour, flat(rect(-70, -80, 140, 16), SHADE, 0.22),
                                  pattern=fabric.print(44), shade=7),
                            shape(roll, fabric.colour, pattern=fabric.print(44), shade=12, shine="M-56 -117H30"),
                            scale=(1 / NARROWED[0], 1)), centred=True)


def assets():
    for number, fabric in FABRICS.items():
        yield Picture(f"Pilow_Fight_Fabric({number}).png", swatch(fabric))
        yield Picture(f"Pillow{number}_cutTexture ({number}).png", cut_cloth(fabric))
        yield Picture(f"Pilow_Fight_Pillow{number}.png", pillow(number))
        for piece in (1, 2, 3, 4):
            yield Picture(f"Pillow{number}_cut{piece}.png", offcut(fabric, piece))
    yield Picture("Pilow_Fight_Cut_Pillow1-2.png", cut_guide())
    for number, count in enumerate((16, 10, 6, 3), 1):
        yield Picture(f"Pilow_Fight_Crush{number}.png", creases(count))
    for number, placement in SEAMS.items():
        yield Picture(f"Pilow_Fight_Sewingline{number}.png", seam(*placement))
