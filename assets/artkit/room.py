"""Walls, floors and furnishings for the 1024 x 768 frame (y runs down).

    backdrop(wall(MINT, 500, hearts(opacity=0.3, step=70)), wainscot(410, 500), wood_floor(500),
             at(512, 210, window()), bunting(0, 40, 330, 40), rug(512, 660, 400, 80),
             at(850, 260, shelf(200, at(-40, 0, props.teddy(), scale=0.7))))

What spans the room takes frame coordinates; furniture is drawn about the origin, for at().
"""

import bisect
import itertools
import math
import random

from . import props
from .colour import (BLUSH, BUTTER, CREAM, LILAC, MINT, MOONLIGHT, NIGHT, PARTY, PINK, SHADE, SKY, WHITE, WOOD, darker,
                     edge, lighter, mix)
from .draw import at, clip, flat, glow, ground_shadow, join, line, linear, mirrored, shape, svg
from .paths import box, bumpy, circle, cloud, ellipse, heart, polygon, rect, sparkle, star
from .patterns import scatter, stripes

WIDTH, HEIGHT = 1024, 768


def backdrop(*parts):
    """A whole picture the size of the frame."""
    return svg(WIDTH, HEIGHT, parts)


def wall(colour=LILAC, bottom=530, paper=None, striped=True):
    """Wallpaper from the ceiling down to `bottom`. `paper` is a pattern; keep it faint."""
    area = rect(0, 0, WIDTH, bottom)
    return join(flat(area, linear(lighter(colour, 0.08), mix(lighter(colour, 0.6), BLUSH, 0.25))),
                striped and flat(area, stripes(step=96, opacity=0.1, angle=90, share=0.5)),
                flat(area, paper or scatter(flat(star(0, 0, 8), WHITE), 96, opacity=0.3)))


def wainscot(top=430, bottom=530, colour="#fbe9f6"):
    """Panelling under a white rail."""
    panels = "".join(rect(x + 14, top + 28, 100, bottom - top - 46, 7) for x in range(0, WIDTH, 128))
    return join(flat(rect(0, top, WIDTH, bottom - top), colour), line(panels, darker(colour, 0.13), 3),
                skirting(top + 15))


def skirting(bottom, colour=WHITE):
    return shape(rect(-5, bottom - 16, WIDTH + 10, 16), colour, width=2, outline=darker(colour, 0.35))


def _floor(top, colour, *marks):
    area = rect(0, top, WIDTH, HEIGHT - top)
    return join(flat(area, linear(darker(colour, 0.05), lighter(colour, 0.14))), clip(area, marks),
                flat(rect(0, top, WIDTH, 26), linear((0, SHADE, 0.2), (1, SHADE, 0))))


def _receding(column, depth, spacing):
    """Where a floor line is at `depth`, from 0 at the wall to 1 at the bottom of the frame."""
    return WIDTH / 2 + column * spacing * (1 + 0.8 * depth)


def wood_floor(top=530, colour=WOOD):
    chance = random.Random(1)
    marks = []
    for column in range(-8, 8):
        def across(depth, column=column):
            return [(_receding(side, depth, 72), top + (HEIGHT - top) * depth) for side in (column, column + 1)]
        joint = chance.uniform(0.15, 0.85)
        for start, end in ((-0.1, joint), (joint, 1.1)):
            board = polygon(across(start) + across(end)[::-1])
            marks += [flat(board, WHITE, chance.uniform(0, 0.14)), line(board, darker(colour, 0.16), 2)]
    return _floor(top, colour, marks)


def tiled_floor(top=530, colour=SKY, rows=5):
    depths = [(row / rows) ** 1.3 for row in range(rows + 1)]
    tiles = "".join(polygon((_receding(c, depths[r], 84), top + (HEIGHT - top) * depths[r])
                            for c, r in ((column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)))
                    for row in range(rows) for column in range(-7, 7) if (row + column) % 2)
    return _floor(top, lighter(colour, 0.45), flat(tiles, WHITE, 0.6))


def carpet(top=530, colour=BLUSH, pattern=None):
    return _floor(top, colour, pattern and flat(rect(0, top, WIDTH, HEIGHT - top), pattern))


def rug(x, y, rx, ry, colour=MINT, pattern=None):
    """A stitched oval rug with a frilled edge."""
    rim = [(x + rx * math.cos(step * math.tau / 720), y + ry * math.sin(step * math.tau / 720)) for step in range(721)]
    walked = list(itertools.accumulate(map(math.dist, rim, rim[1:]), initial=0))
    bumps = round(walked[-1] / 44)
    frill = bumpy((rim[bisect.bisect_left(walked, walked[-1] * i / bumps)] for i in range(bumps)), 0.68)
    return join(at(0, 6, flat(frill, SHADE, 0.14)), shape(frill, lighter(colour, 0.35), outline=darker(colour, 0.35)),
                shape(ellipse(x, y, rx * 0.88, ry * 0.84), lighter(colour, 0.62), pattern=pattern, width=0),
                line(ellipse(x, y, rx * 0.88, ry * 0.84), WHITE, 4, dash=(3, 12)))


def night_sky(x, y, width, height, seed=1, density=1.0):
    """A box of starry sky from its top-left corner."""
    chance = random.Random(seed)
    points = [(x + chance.random() * width, y + chance.random() * height * 0.85, chance.choice((1.2, 1.6, 2, 5, 7)))
              for _ in range(round(width * height / 2600 * density))]
    return (flat(rect(x, y, width, height), linear(NIGHT, (0.6, "#4b41a0"), "#8665c8"))
            + flat("".join(sparkle(*point) if point[2] > 3 else circle(*point) for point in points), MOONLIGHT, 0.9))


def window(width=230, height=250, curtains=PINK, night=True, bars=True, moon=True):
    """An arched window about its middle. Curtains (None for none) add 90 on each side."""
    x, y = width / 2, height / 2
    rise = min(x, height * 0.4)
    pane = f"M{-x} {y}V{rise - y}A{x} {rise} 0 0 1 {x} {rise - y}V{y}z"
    if night:
        sky = night_sky(-x, -y, width, height) + (at(x * 0.42, -y * 0.36, props.moon(min(x, y) * 0.27)) if moon else "")
    else:
        sky = flat(pane, linear(SKY, lighter(SKY, 0.7))) + flat(cloud(x * 0.3, -y * 0.35, x * 0.8), WHITE)
    land = "#39357f" if night else lighter(MINT, 0.2)
    hills = (flat(ellipse(x * 0.6, y, x, y * 0.24), lighter(land, 0.12))
             + flat(ellipse(-x * 0.6, y, x, y * 0.32), land))
    return join(clip(pane, sky, hills), line(pane, darker(WHITE, 0.35), 17), line(pane, WHITE, 13),
                bars and line(f"M0 {-y}V{y}M{-x} {y * 0.1}H{x}", WHITE, 7),
                shape(box(0, y + 8, width + 44, 16, 7), WHITE, width=2),
                curtains and drapes(width + 160, height + 50, curtains, top=-y - 20))


def drapes(width, height, colour=PINK, top=0, pattern=None):
    """A pair of tied-back curtains on a rod, centred on x = 0."""
    tie = height * 0.62
    cloth = (f"M-118 0C-112 {tie * .5} -80 {tie * .85} -42 {tie}"
             f"C-58 {tie * 1.2} -64 {height * .9} -62 {height}"
             f"q12 12 23 2q12 10 23 0q10 6 20 -4"
             f"C0 {height * .85} -8 {tie * 1.15} -14 {tie}C6 {tie * .7} 2 {tie * .3} 0 0z")
    folds = (f"M-78 8C-74 {tie * .5} -54 {tie * .8} -32 {tie}Q-42 {tie * 1.3} -39 {height}"
             f"M-38 8C-34 {tie * .4} -26 {tie * .8} -23 {tie}Q-18 {tie * 1.3} -16 {height}")
    curtain = (shape(cloth, lighter(colour, 0.22), line(folds, edge(colour), 2, 0.35), pattern=pattern, shade=8)
               + shape(box(-28, tie, 44, 15, 7), BUTTER, width=2))
    return at(0, top, mirrored(at(width / 2, 0, curtain)), shape(box(0, -2, width + 30, 13, 6), BUTTER, width=2.5),
              mirrored(shape(circle(width / 2 + 20, -2, 12), BUTTER, width=2.5, shine=3)))


def _garland(x1, y1, x2, y2, sag, spacing):
    """A hanging string's path, and evenly spread (x, y, slope in degrees) along it."""
    count = max(1, round(abs(x2 - x1) / spacing))
    spots = [(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t),
              math.degrees(math.atan((y2 - y1 + 4 * sag * (1 - 2 * t)) / (x2 - x1))))
             for t in ((i + 0.5) / count for i in range(count))]
    return f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", spots


def bunting(x1, y1, x2, y2, sag=55, colours=PARTY):
    string, spots = _garland(x1, y1, x2, y2, sag, 42)
    return line(string, WHITE, 3) + join(
        at(x, y, shape(polygon([(-17, 0), (17, 0), (0, 45)], 4), colours[i % len(colours)], width=2),
           flat(circle(0, 13, 4), WHITE, 0.8), rotate=slope) for i, (x, y, slope) in enumerate(spots))


def fairy_lights(x1, y1, x2, y2, sag=40, colours=PARTY):
    string, spots = _garland(x1, y1, x2, y2, sag, 44)
    return line(string, lighter(LILAC, 0.7), 2) + join(
        at(x, y, glow(0, 12, 27, opacity=0.85),
           shape(ellipse(0, 12, 6.5, 9), lighter(colours[i % len(colours)], 0.3), width=1.5),
           flat(box(0, 2, 7, 6, 2), WHITE), rotate=slope) for i, (x, y, slope) in enumerate(spots))


def hanging(x, length, thing):
    """Something on a thread from the ceiling."""
    return line(f"M{x} 0V{length}", WHITE, 2, 0.7) + at(x, length, thing)


def shelf(width=180, *things, colour=WHITE):
    """A wall shelf whose top is on the origin, so that props stand on y = 0."""
    return join(mirrored(at(width * 0.33, 10, shape("M-6 0H6V20Q0 32 -6 20z", colour, width=2))), things,
                shape(rect(-width / 2, 0, width, 13, 6), colour, width=2))


def frame(width=90, height=110, *picture, colour=BUTTER, paper=CREAM):
    """A framed picture about its middle; a heart unless given another."""
    return join(flat(box(3, 5, width, height, 9), SHADE, 0.15),
                shape(box(0, 0, width, height, 9), colour, width=2.5, shine=3),
                shape(box(0, 0, width - 20, height - 20, 4), paper,
                      picture or shape(heart(0, 0, min(width, height) * 0.24), PINK, width=2), width=2,
                      outline=edge(colour)))


def drawers(width=130, height=120, colour=LILAC, rows=2):
    """A chest standing on the origin; things on top of it stand on y = -height."""
    pale, step = lighter(colour, 0.45), (height - 36) / rows
    return join(ground_shadow(0, 0, width * 0.62, 10),
                mirrored(shape(rect(width / 2 - 26, -18, 15, 19, 5), pale, width=2.5)),
                shape(rect(-width / 2, 6 - height, width, height - 18, 8), pale, shade=6, width=2.5),
                (shape(rect(11 - width / 2, 19 - height + row * step, width - 22, step - 7, 6), lighter(colour, 0.72),
                       width=2,
                       outline=darker(colour)) + shape(heart(0, 16 - height + (row + 0.5) * step, 7), PINK, width=1.5)
                 for row in range(rows)),
                shape(rect(-width / 2 - 7, -height, width + 14, 13, 6), WHITE, width=2.5))


def balloons(colours=(SKY, BUTTER, PINK), string=190):
    """Up to three balloons, tied at the origin."""
    spots = ((-46, 12, -12), (46, 4, 12), (0, -44, 0))
    return join(line(f"M0 0Q{x * 0.3} {-string / 2} {x * 0.75} {y - string + 58}", WHITE, 2)
                + at(x, y - string, props.balloon(colour, string=0), rotate=tilt)
                for colour, (x, y, tilt) in reversed(list(zip(colours, spots))))
