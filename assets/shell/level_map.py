"""The level map: a village at night, and the twelve buttons that slide past above it."""

from artkit import *
from artkit import buttons, props, room
from bake.recipes import Picture

from .level_scenes import LEVELS


def level_button(number, scene, colour):
    window = box(0, 0, 396, 322, 34)
    badge = join(shape(scallop(0, 0, 31, count=10), WHITE, outline=edge(colour), width=2.5),
                 shape(circle(0, 0, 27), colour, width=0, shade=4),
                 lettering(number, 1, 13, 38, WHITE, outline=edge(colour), spacing=0))
    card = join(flat(box(0, 8, 436, 362, 52), INK, 0.3), shape(box(0, 0, 436, 362, 52), colour, shade=5, shine=4),
                line(box(0, 0, 418, 344, 44), WHITE, 5, 0.9, dash=(0, 14)), clip(window, scene()),
                line(window, WHITE, 6), at(0, 170, badge))
    return svg(444, 396, at(222, 185, card))


def cottage(colour, roof):
    lit = glow(0, 0, 34, opacity=0.7) + shape(box(0, 0, 20, 22, 6), MOONLIGHT, line("M0 -11V11M-10 0H10", ORANGE, 1.5),
                                              width=2)
    return join(shape(rect(18, -108, 15, 34, 3), colour, width=2.5),
                shape(rect(-46, -62, 92, 66, 6), colour, shade=6, width=2.5),
                shape(polygon([(-62, -54), (0, -116), (62, -54)], 10), roof, pattern=waves(step=22, opacity=0.35),
                      width=2.5),
                shape("M-32 4V-24a12 12 0 0 1 24 0V4z", roof, width=2), at(20, -28, lit))


def tree(colour):
    return tube("M0 0V-36", darker(COCOA, 0.3), 8, 2) + shape(scallop(0, -58, 24, 28, 8), colour, shade=7, width=2.5)


def village():
    hills = (("M-10 640Q150 560 340 628T700 616T1034 610", "#8f86e0"),
             ("M-10 690Q200 640 420 690T800 680T1034 670", "#74b9d2"),
             ("M-10 742Q250 716 512 738T1034 730", "#7ad8c6"))
    far, middle, near = (shape(path + "V780H-10z", colour, width=0, shine=6) for path, colour in hills)
    return room.backdrop(
        room.night_sky(0, 0, 1024, 680, seed=7, density=0.7),
        flat(rect(0, 260, 1024, 420), linear((0, PINK, 0), (1, "#ffb8d8", 0.85))),
        at(900, 88, props.moon(56)), flat(cloud(790, 136, 130) + cloud(212, 128, 110), lighter(LILAC, 0.5), 0.55),
        [room.hanging(x, length, glow(0, 0, 56, opacity=0.5) + props.smiling_star(radius, colour, awake=False))
         for x, length, radius,
         colour in ((330, 70, 24, BLUSH), (450, 104, 30, BUTTER), (574, 62, 24, lighter(MINT)),
                    (690, 96, 27, lighter(SKY)))],
        far, at(190, 622, cottage(BLUSH, PLUM), scale=0.55), at(890, 634, cottage(CREAM, BLUE), scale=0.55),
        [at(x, y, tree("#7a9fe0"), scale=0.6) for x, y in ((100, 622), (262, 622), (690, 640), (960, 640))], middle,
        at(96, 700, cottage(CREAM, ROSE), scale=0.8), at(320, 700, cottage(lighter(SKY, 0.6), ORANGE), scale=0.7),
        at(760, 712, cottage(lighter(BUTTER), PLUM), scale=0.8),
        [at(x, y, tree(MINT), scale=size)
         for x, y, size in ((200, 700, 0.8), (404, 716, 0.8), (650, 726, 0.9), (868, 700, 0.9), (976, 706, 1))],
        near, at(524, 746, glow(0, -50, 150, opacity=0.5), cottage(BLUSH, ROSE), scale=1.2),
        [at(x, y, props.flower(colour, 9))
         for x, y,
         colour in ((60, 752, WHITE), (230, 748, BLUSH), (380, 756, WHITE), (680, 760, BLUSH), (830, 762, WHITE))])


def assets():
    yield Picture("levelscreen_bg.png", village())
    yield Picture("levelscreen_back.png", buttons.button_picture(buttons.BACK, PINK, 96))
    for number, (scene, colour) in enumerate(LEVELS, 1):
        yield Picture(f"levelscreen_level{number}.png", level_button(number, scene, colour))
