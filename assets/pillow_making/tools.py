"""Scissors, iron, pins, needle and cotton."""

import random

from artkit import *
from artkit import props
from artkit.emitters import SPARKLE, emitter
from bake.recipes import Picture

from pillow_making.fabrics import THREAD

STEEL = "#e4e8f6"


def scissors(opening):
    """Pointing up, with the handles under the finger."""
    def half(flip):
        blade = shape("M-11 22L-9 -4Q-5 -70 0 -118Q24 -70 15 0L4 26z", STEEL, line("M-3 -8Q0 -60 2 -100", WHITE, 3),
                      shade=5)
        grip = "M-4 20L-11 48" + ellipse(-23, 76, 19, 28)
        return at(0, 0, at(0, 0, blade, tube(grip, "#8f62e6", 13), highlight(arc(-24, 70, 17, 200, 260), 3.5),
                           rotate=opening), flip=flip)
    return svg(160, 240, drop_shadow(half(True), half(False), shape(circle(0, 0, 9), BUTTER, width=2.5, shine=2)),
               centred=True)


def iron():
    teal = "#4fcdbb"
    body = "M-116 52C-104 4 -52 -14 0 -16H100Q116 -14 118 52z"
    return svg(290, 180, drop_shadow(
        tube("M104 -30C140 -40 142 -6 132 8S128 44 139 50", LILAC, 5, 2),
        tube("M-46 -6C-36 -56 -12 -66 20 -66H70Q100 -66 100 -30V-8", WHITE, 24),
        line("M-4 -68H66", PINK, 9), at(-34, -58, shape(box(0, 0, 24, 16, 6), CHERRY, width=2.5), rotate=-42),
        shape(body, teal, flat("M-120 36H120V44H-120z", WHITE, 0.85), shade=8, shine="M-84 22Q-62 0 -26 -3"),
        shape(circle(40, 12, 18), BUTTER, line("M40 12l8 -9", edge(BUTTER), 4), width=2.5, shine=3),
        flat(heart(88, 12, 11), WHITE, 0.9), at(-22, 14, props.sleepy_face(awake=True), scale=0.95),
        shape("M-132 66Q-130 50 -112 50H118Q126 50 126 60Q126 72 116 72H-124Q-132 72 -132 66z", STEEL, shade=5)),
        centred=True)


PIN_HEADS = (
    shape(heart(0, 1, 18), CHERRY, width=2.5, shine=3),
    shape(star(0, 1, 20, inner=0.58), BUTTER, width=2.5, shine=3),
    props.flower(LILAC, 20),
    shape(circle(0, 0, 16), MINT, width=2.5, shade=4, shine="M-9 -3q1 -6 7 -7"),
)


def _shaft(start, tip):
    return shape(polygon([(start, -3.5), (start, 3.5), (tip + 16, 3), (tip, 0), (tip + 16, -3)]), STEEL, width=2,
                 outline=darker(edge(STEEL)))


def pin(head):
    """No taller than the 40 units between two pins on the stand."""
    return svg(120, 40, _shaft(30, -52), at(34, 0, head), centred=True)


def pin_in_cloth(head):
    """For the top right corner; the other corners mirror it. Part of its shaft is under the cloth."""
    shaft = join(clip(rect(-30, -9, 60, 18) + rect(-100, -9, 50, 18), _shaft(8, -84)),
                 line("M-30 -7q-3 7 0 14M-50 -7q3 7 0 14", INK, 2, 0.5))
    return svg(170, 170, drop_shadow(at(-8, 10, at(0, 0, shaft, rotate=-45), at(6, -6, head, scale=1.2)), dy=2,
                                     softness=2),
               centred=True)


def pin_stand():
    """The pins lie across its cushion, from 34 below its middle to 86 above."""
    pad = rect(-46, -136, 84, 216, 36)
    return svg(120, 320, ground_shadow(-4, 142, 50, 10), shape(rect(-14, 70, 20, 60, 6), COCOA),
               shape("M-48 142Q-46 118 -4 118Q38 118 40 142z", COCOA, shine=3),
               tube(pad, WHITE, 10, 2.5),
               shape(pad, "#6f8fee", line(rect(-37, -127, 66, 198, 28), WHITE, 2.5, dash=(6, 7)), shade=9, shine=4),
               at(-4, -136, props.bow(PINK), scale=0.7), centred=True)


def needle():
    """Its point is the lower right corner, which runs along the seam; its eye is by the finger."""
    body = "M76 327C66 250 52 110 50 36C50 2 77 2 77 36C78 110 78 250 76 327z"
    return svg(80, 330, tube("M63 40C86 20 44 -4 24 14C2 36 40 70 30 100S4 130 14 160", THREAD, 5, 1.5, WHITE),
               shape(body, STEEL, line("M60 84L72 260", WHITE, 4), shade=5, outline=darker(edge(STEEL))),
               shape(ellipse(63.5, 44, 5, 19), darker(STEEL, 0.6), width=2),
               tube("M63 46C30 56 20 110 38 150S44 210 22 226S4 266 26 280", THREAD, 5, 1.5, WHITE))


def cotton(seed):
    chance = random.Random(seed)
    count = 8 + seed % 3
    puff = bumpy([between((0, 0), polar(0, 0, 35, (i + chance.uniform(-0.2, 0.2)) * 360 / count),
                          chance.uniform(0.92, 1.04))
                  for i in range(count)], 0.56)
    curls = line(arc(-12, -8, 10, 170, 310) + arc(14, 2, 10, 270, 60) + arc(-6, 14, 9, 40, 170), lighter(LILAC, 0.4), 2.5)
    return svg(100, 98, at(1, 4, flat(puff, INK, 0.16), scale=0.95),
               at(0, 0, shape(puff, WHITE, at(0, 0, curls, rotate=seed * 70), fill=WHITE, outline=darker(LILAC), shade=8),
                  scale=0.95), centred=True)


def assets():
    yield Picture("Pilow_Fight_scissors1.png", scissors(3))
    yield Picture("Pilow_Fight_scissors2.png", scissors(17))
    yield emitter("eating1.plist", SPARKLE, 26, life=(0.55, 0.15), speed=(70, 35), size=(34, 12), end_size=8,
                  colour=MOONLIGHT, end_opacity=0.4)
    yield Picture("Pilow_Fight_Iron.png", iron())
    yield Picture("Pilow_Fight_Stand.png", pin_stand())
    for number, head in enumerate(PIN_HEADS, 1):
        yield Picture(f"Pilow_Fight_Pin{number}.png", pin(head))
        yield Picture(f"Pilow_Fight_Pinuse{5 - number}.png", pin_in_cloth(head))
    yield Picture("Pilow_Fight_Needle.png", needle())
    for number in range(1, 6):
        yield Picture(f"Pilow_Fight_Cotton{number}.png", cotton(number))
