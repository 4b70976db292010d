"""The room that is cleaned and then slept in, seen from high up, and the table with the face brush."""

import random

from artkit import *
from artkit import props, room
from bake.recipes import Picture

CORNER = (410, 70)  # Where the two walls meet the floor. Trash and beds lie nearly up to the back wall.
SLANT = -26


def on_side_wall(*parts):
    """Parts drawn flat, with the floor on y = 0 and the corner on x = 0."""
    return at(*CORNER, f'<g transform="skewY({SLANT})">{join(parts)}</g>')


def wall(left, right, colour):
    area = rect(left, -330, right - left, 330)
    return join(flat(area, colour), flat(area, stripes(step=64, opacity=0.16, angle=90, share=0.5)),
                flat(area, stars(step=64, opacity=0.2)),
                flat(rect(left, 0, right - left, 30), linear((0, SHADE, 0.22), (1, SHADE, 0))),
                shape(rect(left, -16, right - left, 16), WHITE, width=2, outline=darker(WHITE, 0.35)))


def floor():
    chance, wood = random.Random(4), lighter(WOOD, 0.3)
    boards = []
    for row in range(-1, 15):
        start = -chance.uniform(0, 300)
        for x in range(5):
            board = rect(start + x * 300, CORNER[1] + row * 52, 300, 52)
            boards += [flat(board, WHITE, chance.uniform(0, 0.2)), line(board, darker(wood, 0.11), 2)]
    return join(flat(rect(0, 0, room.WIDTH, room.HEIGHT), linear(darker(wood, 0.06), wood)), boards)


def bedroom():
    side = on_side_wall(wall(-420, 0, "#c3aaf0"), at(-284, -122, room.window(150, 150), scale=0.76))
    return room.backdrop(
        floor(), room.rug(596, 424, 372, 262, "#cdb8f7", stars(step=84, opacity=0.45)), side,
        at(*CORNER, wall(0, 620, "#d6c3f8")), room.fairy_lights(410, 0, 720, 0, 16), room.fairy_lights(720, 0, 1024, 0, 16),
        at(316, 170, room.drawers(112, 84, MINT), at(-22, -84, props.lamp(), scale=0.6),
           at(30, -84, props.books(PARTY[:3]), scale=0.55)),
        ground_shadow(980, 754, 34), at(980, 754, props.plant(), scale=0.8),
        at(92, 704, ground_shadow(6, 26, 86, 24, 0.12), at(0, 0, props.pillow(BLUSH, hearts(), 140, 80), rotate=8),
           at(6, 10, props.teddy(), scale=0.85)))


def table():
    """The cup stands 10 above its middle."""
    leg = lighter(LILAC, 0.5)
    return join(ground_shadow(0, 82, 68, 16), mirrored(tube("M42 10L54 80", leg, 12)), tube("M0 10V90", leg, 12),
                shape("M-80 -12V6" + "q10 26 22 16q12 18 28 8q14 14 30 2q16 12 30 -2q16 10 28 -8q12 10 22 -16V-12z", PINK,
                      pattern=dots(step=16)),
                shape(ellipse(3, -12, 79, 32), lighter(PINK, 0.6)), ground_shadow(7, -8, 52, 14))


def cup_front():
    return shape("M-56 -28Q0 -4 56 -28L46 28C40 48 -40 48 -46 28z", SKY, at(0, 12, props.smiling_star(23)), shade=8,
                 shine="M-44 -10l4 28")


def face_brush():
    """Upright, bristles at the top."""
    return join(shape("M-8 -22C-15 10 -10 50 -4 76Q0 82 4 76C10 50 15 10 8 -22z", ROSE, shine="M-4 -8v30"),
                shape("M-11 -36C-30 -54 -10 -72 4 -83C4 -68 30 -58 11 -36z", CREAM,
                      (line(f"M-26 {y}q14 -8 26 0t26 0", colour, 10)
                       for y, colour in ((-77, LILAC), (-68, SKY), (-59, LEAF), (-50, BUTTER))), outline=edge(COCOA),
                      width=2.5),
                shape(box(0, -28, 24, 18, 4), BUTTER, line("M-12 -28h24", edge(BUTTER), 1.5), width=2.5))


def paint_tube(colour):
    """Upright, cap at the top, 110 long."""
    return join(shape(box(0, -44, 18, 18, 4), colour, line("M-3 -53v18M3 -53v18", edge(colour), 1.2, 0.6), width=2.5),
                shape("M-9 -36L-16 -27L-19 46H19L16 -27L9 -36z", WHITE, flat(rect(-20, -16, 40, 46), colour),
                      flat(drop(0, 11, 7.5), WHITE), line("M-20 39h40", edge(WHITE), 1.5), shade=4, width=2.5))


def assets():
    yield Picture("face_paint_view_Background-I-pad.png", bedroom())
    yield Picture("face_paint_view_Stand.png", svg(174, 210, table(), centred=True))
    cup_inside = shape(ellipse(0, -28, 56, 15), SKY, fill=linear(darker(SKY, 0.6), darker(SKY, 0.3)))
    yield Picture("face_paint_view_tuthstand_top.png", svg(124, 96, cup_inside, centred=True))
    yield Picture("face_paint_view_tuthstand_front1.png", svg(124, 96, cup_front(), centred=True))
    yield Picture("face_paint_view_tuthBrush.png", svg(96, 172, face_brush(), centred=True))
    yield Picture("face_paint_view_Tube.png", svg(70, 140, at(-4, 12, paint_tube(MINT), rotate=12), centred=True))
