"""The little oven, and the popcorn on its way through it."""

from artkit import *
from kitchen.bowl import power_button
from kitchen.food import popcorn, popcorn_heap, popcorn_tub, sprite

ENAMEL = "#ffcf66"
TRIM = "#35bfae"

# About the point of the door's pictures.
DOORWAY = rect(-57, -80, 114, 140, 12)
PANE = rect(-47, -60, 94, 111, 9)


def oven():
    inside = join(flat(polygon([(-57, 60), (-42, 26), (42, 26), (57, 60)]), "#8a74b8"),
                  line("M-57 -80L-42 -62H42L57 -80M-42 -62V26M42 -62V26", "#3f3470", 2), glow(0, -46, 70, BUTTER, 0.6),
                  shape(ellipse(0, 46, 46, 10), SILVER, width=1.5))
    return join(ground_shadow(0, 76, 124, 12), mirrored(shape(box(84, 72, 30, 16, 6), TRIM)),
                shape(rect(-114, -98, 228, 168, 28), ENAMEL, shade=7, shine="M-102 -62q2 -20 20 -24"),
                shape(DOORWAY, "#584a92", inside),
                line("".join(f"M-100 {y}h28" for y in range(6, 50, 13)), edge(ENAMEL), 4, 0.55),
                at(-86, -30, popcorn(), scale=0.7), shape(rect(62, -56, 40, 118, 14), CREAM, width=2))


def closed_door():
    return join(flat(PANE, lighter(SKY, 0.4), 0.16), clip(PANE, line("M-52 -14L-8 -66M-52 6L8 -66", WHITE, 7, 0.25)),
                flat(DOORWAY + PANE, soft(TRIM), holes=True), line(DOORWAY + PANE, edge(TRIM), 2.5),
                tube("M-28 -70H28", WHITE, 7, 2))


def open_door():
    """Folded down towards us."""
    return join(shape(polygon([(-53, 58), (53, 58), (58, 96), (-58, 96)], 6), TRIM, width=2.5),
                shape(polygon([(-42, 65), (42, 65), (46, 87), (-46, 87)], 4), lighter(SKY, 0.5),
                      highlight("M-24 86l16 -20M-10 86l16 -20", 4), width=2),
                tube("M-28 99H28", WHITE, 6, 2))


def packet(belly=0):
    """116 wide and 140 tall, unless the popcorn has blown it up."""
    crimp = "".join("l6 -6l6 6" for _ in range(9))
    label = join(shape(circle(0, 0, 35), lighter(SKY, 0.25), width=2.5), at(-13, 7, popcorn(), scale=0.6),
                 at(14, 8, popcorn(), scale=0.55, rotate=80), at(0, -11, popcorn(), scale=0.66, rotate=170))
    return shape(f"M-54 -64{crimp}Q{50 + belly} 0 56 66Q0 74 -56 66Q{-50 - belly} 0 -54 -64z", CHERRY,
                 flat(rect(-90, -80, 180, 160), stripes(step=24, angle=90, opacity=0.95)),
                 flat(rect(-90, -80, 180, 34), BUTTER), at(0, 10, label), shade=7)


def popped_packet():
    flying = [at(x, y, popcorn(), scale=0.36, rotate=x * 9) for x, y in ((-36, -52), (28, -58), (-8, -62))]
    return join(at(-4, -22, popcorn_heap((4, 3), 17, 0.5)), at(-4, 10, packet(36), scale=(0.56, 0.44)), flying)


def gauge():
    return shape(box(-4, -1, 11, 62, 5.5), WHITE, fill=linear(SKY, BUTTER, CHERRY), width=2)


def assets():
    yield sprite("oven", 270, 210, at(7, 14, oven()))
    # No wider than the doorway, so that a tap on the switch is not one on the door.
    yield sprite("OVEN_close", 120, 210, closed_door())
    yield sprite("OVEN_open", 120, 210, open_door())
    yield sprite("Prog_off", 64, 76, at(4, 6, power_button(False, 19)))
    yield sprite("Prog_on", 64, 76, at(4, 6, power_button(True, 19)))
    yield sprite("Prog_process", 30, 72, gauge())
    yield sprite("Prog_aro", 30, 24, at(3, -2, shape(polygon([(-9, 0), (9, -8), (9, 8)], 3), ROSE, width=2)))

    yield sprite("PopCorn_popcorn-packet", 130, 160, packet())
    yield sprite("popcorn-packet2", 110, 160, at(-4, 8, packet(), scale=0.48))
    yield sprite("popcorn-packet", 110, 160, popped_packet())
    # The heap is hung 184 up the basket's picture, which is why that is so much larger than the basket.
    yield sprite("PopCorn_basket", 176, 280, ground_shadow(-2, 26, 46, 8), at(-4, 26, popcorn_tub(96, 56)))
    yield sprite("PopCorn_Basket_popcorn", 130, 100, at(-4, 6, popcorn_heap((5, 4, 3), 18)))
