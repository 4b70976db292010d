"""The painting board: a bed seen from close by, with its buttons, paints and brushes."""

import random

from artkit import *
from artkit import buttons, props
from artkit.buttons import button_picture
from artkit.room import HEIGHT, backdrop
from bake.recipes import Picture
from face_paint.bedroom import face_brush, paint_tube
from face_paint.sleepers import HEAD_X, SHEET_Y, pillow
from face_paint.stickers import butterfly

# The same colours, in the same order, as the scene paints with.
COLOURS = ("#cea007", "#fa8251", "#fa6c6c", "#dc4e9a", "#c59a62", "#5a4437", "#ff6faa", "#79b4ac", "#e98380", "#653531",
           "#88bc58", "#76a9ec", "#c38ac4", "#a27cbc", "#60bdbc", "#5bb8e2")
LIPSTICKS = ("#aa7446", "#9b3a76", "#7c379d", "#9b3643", "#369b5d", "#11518c", "#7cae26", "#47369b")
PASTES = ("#d64500", "#f69679", "#ffff00", "#ffffff", "#0000ff", "#00a651", "#662d91", "#f06eaa")


def board():
    """It is drawn twice, once with a hole for the head, so nothing in it may be half transparent."""
    inside, sheet = rect(150, 118, 690, 524, 34), HEIGHT - SHEET_Y
    fold = f"M140 {sheet}H860v36" + "q-20 26 -40 0" * 18 + "z"
    return backdrop(
        shape(rect(126, 94, 738, 572, 54), PINK, shade=8, shine=5, width=4),
        line(rect(138, 106, 714, 548, 44), WHITE, 7, dash=(0, 22)),
        shape(inside, lighter(SKY, 0.4),
              at(HEAD_X, 384, pillow(464, 456, PINK)),
              flat(rect(140, sheet, 720, 90), lighter(LILAC, 0.15)), flat(rect(140, sheet, 720, 90), stars(step=30)),
              shape(fold, WHITE, line(f"M140 {sheet + 22}H860", PINK, 5, dash=(0, 14)), outline=edge(LILAC)),
              pattern=moons(step=56, opacity=0.6), outline=edge(PINK)),
        at(712, 166, props.smiling_star(30, awake=False), rotate=10),
        props.twinkles([(656, 172, 11), (770, 158, 9), (792, 182, 6)], WHITE))


def tray():
    """The list shows through the well on its left."""
    return join(shape(box(0, 0, 210, 366, 24), BUTTER, shade=5, shine=4),
                shape(box(-50, -10, 94, 324, 14), CREAM, fill="#fffaf0", width=2, outline=darker(BUTTER, 0.3)),
                line("M-60 163l10 8l10 -8", edge(BUTTER), 4))


def paint_pot(colour):
    return join(ground_shadow(0, 42, 56, 10),
                shape("M-54 -14V22C-54 52 54 52 54 22V-14z", colour, flat(heart(0, 27, 11), WHITE, 0.85), shade=7, width=4),
                shape(ellipse(0, -16, 58, 28), WHITE, width=4, outline=edge(colour)),
                shape(ellipse(0, -16, 47, 20), colour, highlight("M-30 -19q8 -9 24 -10", 6), fill=colour, width=2))


def lipstick(colour):
    """Lying down, its tip to the left."""
    return join(shape("M-8 -11H-24Q-40 -4 -40 6Q-40 11 -34 11H-8z", colour, highlight("M-26 -3l4 -2h8", 2.5), width=2),
                shape(rect(-10, -13, 18, 26, 2), BUTTER, shine=3, width=2),
                shape(rect(6, -16, 34, 32, 6), colour, flat(heart(23, 0, 8), WHITE, 0.9), width=2, shade=3))


def paste(colour):
    """A tube lying down, with a squeeze of it coming out to the left."""
    squeeze = "M-24 -4C-30 -14 -36 -8 -38 -15C-46 -4 -42 10 -32 9Q-26 8 -24 4z"
    return join(shape(squeeze, colour, fill=colour, width=2), shape(rect(-26, -6, 10, 12, 2), SILVER, width=2),
                shape("M-18 -7L-11 -14L40 -17V17L-11 14L-18 7z", lighter(SILVER, 0.5), flat(rect(-4, -20, 34, 40), colour),
                      line("M35 -18v36", edge(SILVER), 1.5), highlight("M0 -8l24 -1", 3), width=2))


def palette():
    wood = "M-4 -25C22 -28 34 -8 28 6C24 16 12 6 10 14C10 28 -10 28 -22 16C-36 2 -28 -22 -4 -25z"
    dabs = ((-17, 3, CHERRY), (-12, -12, SKY), (3, -16, LEAF), (17, -7, PLUM), (-6, 15, PINK))
    return join(shape(wood, WOOD, width=2.5), (flat(circle(x, y, 6), colour) for x, y, colour in dabs),
                at(12, 8, face_brush(), scale=0.3, rotate=-35))


def stamps():
    """What a stroke is made of. They are white, for the scene to tint, and the size of the round brush."""
    chance = random.Random(3)
    grain = "".join(circle(*polar(0, 0, chance.uniform(5, 9.5), turn * 24), 0.9) for turn in range(15))
    bristles = "".join(circle(*polar(0, 0, 8.2, turn * 72), 3.4) for turn in range(5))
    smear = flat(circle(0, 0, 12), radial((0.4, WHITE, 0.14), (1, WHITE, 0)))
    yield "Chalk_Brush.png", flat(circle(0, 0, 6.5), WHITE, 0.6) + flat(grain, WHITE, 0.5)
    yield "Design_Brush_2 2.png", smear + flat(bristles, WHITE, 0.2)


def assets():
    def piece(name, width, height, *parts):
        return Picture(name, svg(width, height, parts, centred=True))

    yield Picture("face_paint_view_Board.png", board())
    yield Picture("face_paint_view_boardClose.png", button_picture(buttons.CLOSE, CHERRY, 76))
    yield Picture("face_paint_view_Delete.png", button_picture(buttons.BIN, BLUE, 80))
    yield Picture("face_paint_view_Right.png", button_picture(buttons.TICK, LEAF, 88))
    yield piece("face_paint_view_Slider.png", 216, 372, tray())
    # The scene narrows it to a square.
    yield piece("face_paint_view_boardbutton.png", 104, 82,
                at(0, 0, flat(box(0, 3, 78, 74, 20), INK, 0.2),
                   shape(box(0, -1, 78, 73, 20), lighter(LILAC, 0.8), shade=5, outline=edge(LILAC), width=2.5),
                   scale=(1.25, 1)))

    yield piece("Paint_Brush_Board.png", 70, 70, palette())
    yield piece("TEXTURE_Board.png", 70, 70, sticker(butterfly(), width=2.5))
    yield piece("Lip_Stick.png", 70, 70, at(0, 0, lipstick(CHERRY), rotate=55, scale=0.78))
    yield piece("face_paint_view_tool_Brush_.png", 70, 70, at(0, 0, paint_tube(MINT), rotate=40, scale=0.62))

    # The heights are those that fill each list exactly.
    for number, colour in enumerate(COLOURS, 1):
        yield piece(f"face_paint_view_eye_brush{number}.png", 160, 108, paint_pot(colour))
    for number, colour in enumerate(LIPSTICKS, 1):
        yield piece(f"face_paint_view_lipstick{number}.png", 90, 38, lipstick(colour))
    for number, colour in enumerate(PASTES, 1):
        yield piece(f"face_paint_view_past{number}.png", 90, 41, at(1, 0, paste(colour)))
    for name, stamp in stamps():
        yield piece(name, 24, 24, stamp)
