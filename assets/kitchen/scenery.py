"""The kitchen: a counter along the wall for the stove, the oven and the blender, and a table in front."""

from artkit import *
from artkit import props, room
from bake.recipes import Picture

TILES, COUNTER, COUNTER_EDGE, TABLE = 178, 300, 428, 508
STOVE = 242
UNITS = "#ffd3e4"
STEEL = "#dcdcf0"


def _across(top, bottom):
    return rect(-6, top, room.WIDTH + 12, bottom - top)


def _wall():
    grid = tile(48, 48, line("M0 0H48M0 24H48M0 48H48M0 0V24M48 0V24M24 24V48", "#bfe3dd", 2))
    return join(room.wall(lighter(MINT, 0.3), TILES + 60, dots(step=46, opacity=0.3)),
                flat(_across(TILES, COUNTER), "#f1fcf8"), flat(_across(TILES, COUNTER), grid),
                shape(_across(TILES - 8, TILES + 6), UNITS, pattern=hearts(step=22), width=2, outline=darker(UNITS)))


def _hood():
    soft_edge = darker(STEEL, 0.35)
    return join(flat(polygon([(-96, 150), (96, 150), (132, 330), (-132, 330)]),
                     linear((0, MOONLIGHT, 0.75), (1, MOONLIGHT, 0))),
                shape(rect(-42, -10, 84, 80), lighter(LILAC, 0.5), outline=soft_edge, shade=8),
                shape(polygon([(-46, 58), (46, 58), (122, 136), (-122, 136)], 10), lighter(LILAC, 0.5),
                      flat(heart(0, 100, 17), WHITE, 0.9), outline=soft_edge, shade=7, shine=4),
                shape(box(0, 142, 256, 22, 9), WHITE, outline=soft_edge))


def _flames():
    def flame(x, y):
        return at(x, y, flat(drop(0, -6, 13), linear("#ff6a4d", ORANGE)), flat(drop(0, -3, 8), MOONLIGHT),
                  scale=(0.9, 1.25), rotate=x * 0.24)
    spots = sorted((polar(0, 0, 1, angle) for angle in range(10, 370, 20)), key=lambda spot: spot[1])
    return join(at(0, -4, glow(0, 0, 130, ORANGE, 0.8), scale=(1, 0.42)),
                [flame(x * 84, y * 22) for x, y in spots if y < 0],
                shape(ellipse(0, 0, 58, 16), "#55497c"), shape(ellipse(0, -6, 44, 11), "#7a6fa3", width=2),
                [flame(x * 84, y * 22) for x, y in spots if y >= 0])


def _stove():
    knob = shape(circle(0, 0, 13), WHITE, line("M0 0L6 -7", CHERRY, 4), width=2)
    return join(shape(rect(-140, COUNTER_EDGE - 4, 280, 100, 8), lighter(LILAC, 0.45), width=2.5),
                shape(rect(-112, 484, 224, 50, 10), "#8d80bd", width=2.5), [at(x, 460, knob) for x in (-84, -28, 28, 84)],
                shape(polygon([(-122, 318), (122, 318), (144, 434), (-144, 434)], 12), STEEL, shade=5),
                shape(ellipse(0, 380, 116, 40), "#6c6198"), at(0, 380, _flames()))


def _cupboard(x, width):
    return (shape(rect(x, 454, width, 80, 9), lighter(UNITS, 0.4), width=2, outline=darker(UNITS))
            + shape(box(x + width / 2, 476, 44, 10, 5), lighter(BUTTER), width=2, outline=darker(BUTTER, 0.3)))


def _counter():
    return join(flat(_across(COUNTER_EDGE, TABLE), UNITS),
                [_cupboard(x, width) for x, width in ((-50, 138), (398, 144), (556, 144), (714, 144), (872, 144))],
                flat(_across(COUNTER, COUNTER_EDGE), linear("#eadff5", (0.25, "#fbf4fc"), WHITE)),
                flat(_across(COUNTER, COUNTER_EDGE), dots(LILAC, 18, 0.08, angle=20)),
                line(f"M0 {COUNTER}H1024", darker(WHITE, 0.25), 2),
                shape(_across(COUNTER_EDGE, COUNTER_EDGE + 15), "#efe4f8", width=2, outline=darker(WHITE, 0.3)))


def _table():
    grain = "".join(f"M{x} {y}q{length / 2} -7 {length} 0" for x, y, length in (
        (40, 548, 150), (330, 600, 110), (760, 545, 170), (860, 668, 120), (90, 722, 130), (620, 728, 180)))
    wood = lighter(WOOD, 0.28)
    return join(flat(_across(TABLE - 22, TABLE), linear((0, SHADE, 0), (1, SHADE, 0.18))),
                flat(_across(TABLE, 768), linear(darker(wood, 0.03), lighter(wood, 0.25))),
                line("".join(f"M0 {y}H1024" for y in (562, 624, 692)), darker(wood, 0.12), 2),
                line(grain, darker(wood, 0.1), 2, 0.6), line(f"M0 {TABLE}H1024", darker(wood, 0.35), 3),
                shape(_across(752, 774), WOOD, width=2.5, outline=darker(wood, 0.3)))


def _jar(colour, height, filling):
    return (shape(rect(-21, -height, 42, height, 11), lighter(colour, 0.5), pattern=filling, width=2, shine=4)
            + shape(box(0, -height - 2, 38, 12, 5), lighter(colour, 0.15), width=2))


def _teapot():
    colour = lighter(SKY, 0.3)
    return join(tube("M24 -38c26 -6 22 26 0 24", colour, 5, 2), tube("M-24 -16q-16 -4 -18 -26", colour, 8, 2),
                shape(circle(0, -54, 6), WHITE, width=2),
                shape("M-20 0C-42 -20 -28 -50 0 -50S42 -20 20 0z", colour, pattern=dots(step=16), width=2, shade=5))


def _mitt():
    return (merged([rect(-17, 14, 34, 56, 17), ellipse(-19, 42, 9, 13)], lighter(PINK, 0.35),
                   flat(rect(-40, 0, 80, 80), gingham(step=14)), width=2)
            + shape(box(0, 14, 38, 13, 5), WHITE, width=2) + line("M0 -4V8", darker(WHITE, 0.4), 3))


def _ladle():
    return tube("M0 0V48", STEEL, 4, 2) + shape("M-17 48H17C17 72 -17 72 -17 48z", STEEL, width=2, shine=3)


def _furnishings():
    return join(at(618, 84, room.window(190, 104, lighter(PINK, 0.1), bars=False), scale=0.88),
                at(862, 118, room.shelf(124, at(-38, 0, _jar(PINK, 46, hearts(step=14))),
                                        at(22, 0, _teapot(), scale=0.8))),
                at(56, 130, room.shelf(104, at(-24, 0, _jar(BUTTER, 56, dots(step=13))),
                                       at(24, 0, _jar(SKY, 40, stars(step=15))))),
                at(420, 88, room.frame(62, 76, at(0, 20, props.cupcake(), scale=0.45), colour=lighter(BUTTER))),
                tube("M392 204H484", STEEL, 4, 2), at(416, 208, _mitt()), at(462, 206, _ladle()),
                ground_shadow(806, 330, 34), at(806, 330, props.plant(lighter(LILAC)), scale=0.85),
                ground_shadow(937, 362, 50, 12), shape(ellipse(935, 356, 46, 13), lighter(SKY, 0.4), width=2))


def assets():
    yield Picture("PANCAKE_Background_ipad.png",
                  room.backdrop(_wall(), _counter(), at(STOVE, 0, _hood(), _stove()), _furnishings(), _table()))
