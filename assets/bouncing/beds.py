"""Bed bouncing: two beds seen from their feet, the jump buttons and the bars.

Every layer of a bed is drawn about the bed's middle. The girl stands 25 above it.
"""

from artkit import *
from artkit import buttons, props
from bake.recipes import Picture

MATTRESS = "M-126 -160H126Q142 -160 144 -144L176 96V132H-176V96L-144 -144Q-142 -160 -126 -160z"
HEART_BOARD = "M-150 -110V-200Q-150 -226 -110 -228Q-60 -230 -44 -250Q0 -284 44 -250Q60 -230 110 -228Q150 -226 150 -200V-110z"
CLOUD_BOARD = bumpy([(-150, -110), (-150, -190), (-96, -226), (-34, -244), (34, -244), (96, -226), (150, -190),
                     (150, -110)], 0.7)


def post(x, top, bottom, colour):
    return shape(rect(x - 11, top, 22, bottom - top, 9), WHITE) + shape(circle(x, top - 8, 16), colour, shine=4)


def frame(colour, board, badge):
    foot = shape(rect(-178, 124, 356, 62, 14), colour, line(rect(-158, 140, 316, 32, 14), WHITE, 3, dash=(8, 8)),
                 shade=6)
    return svg(440, 560, ground_shadow(0, 206, 212, 20), shape(board, colour, pattern=dots(step=44, opacity=0.3), shade=7),
               at(0, -222, badge), mirrored(post(154, -208, -70, BUTTER)), foot,
               mirrored(post(186, 110, 210, BUTTER)), centred=True)


def sheet(width, height, colour, pattern):
    return svg(width, height, shape(MATTRESS, lighter(colour, 0.72), flat(rect(-180, 96, 360, 40), SHADE, 0.12),
                                    pattern=pattern, outline=edge(colour)), centred=True)


def star_cushion(x):
    return svg(396, 444, at(x, -150, ground_shadow(0, 34, 40, opacity=0.12), props.smiling_star(48, awake=False),
                            rotate=x / 7), centred=True)


def blanket(colour, pattern, x, y):
    """(x, y) is where the bed's middle lies in this picture."""
    hem = bumpy([(178 - i * 44.5, 122) for i in range(9)], 0.75, closed=False).replace("M", "L", 1)
    quilt = shape(f"M-156 -78H156L180 92{hem}L-180 92z", colour, flat(rect(-190, 94, 380, 60), SHADE, 0.16),
                  flat(ellipse(0, -24, 84, 20), SHADE, 0.12), pattern=pattern)
    fold = shape("M-152 -100Q0 -108 152 -100Q164 -84 160 -64Q0 -72 -160 -64Q-164 -84 -152 -100z", WHITE,
                 line("M-146 -82Q0 -90 146 -82", colour, 3, dash=(8, 8)), outline=edge(colour))
    return svg(440, 320, at(x, y, quilt, fold), centred=True)


def jump_button(pressed):
    face = buttons.button(buttons.UP, darker(LEAF, 0.15) if pressed else LEAF, 52 if pressed else 60)
    return svg(136, 136, at(0, 3 if pressed else -2, face), centred=True)


def bar_frame():
    marks = [line(f"M-13 {y}h26", LILAC, 2.5) for y in (-54, -18, 18, 54)]
    return svg(72, 260, shape(box(0, 0, 48, 198, 24), WHITE, outline=edge(LILAC), shade=4),
               shape(box(0, 0, 32, 182, 16), lighter(LILAC, 0.6), marks, width=2),
               at(0, -108, props.smiling_star(22)), centred=True)


def bar():
    return svg(32, 180, shape(box(0, 0, 30, 179, 15), PINK, highlight("M-7 -74V74", 5, 0.5), width=0,
                              fill=linear(PINK, ORANGE, BUTTER, MINT, SKY)), centred=True)


def assets():
    yield Picture("bouncingview_Bed_1_Body.png", frame(lighter(PINK, 0.15), HEART_BOARD, shape(heart(0, 0, 22), WHITE)))
    yield Picture("bouncingview_Bed_2_Body.png", frame(lighter(LILAC, 0.1), CLOUD_BOARD, shape(crescent(0, 0, 22), BUTTER)))
    yield Picture("bouncingview_Bed_1_Bed_Sheet.png", sheet(398, 446, PINK, stripes(angle=90, step=28)))
    yield Picture("bouncingview_Bed_2_Bed_sheet.png", sheet(394, 442, LILAC, gingham()))
    yield Picture("bouncingview_Bed_1_Body_Yellow.png", star_cushion(88))
    yield Picture("bouncingview_Bed_2Yellow.png", star_cushion(-88))
    yield Picture("Bouncing_view_Blanket2.png", blanket(SKY, moons(step=60), -22, 0))
    yield Picture("Bouncing_view_Blanket.png", blanket(PEACH, flowers(step=56), 23, -4))
    yield Picture("boincingview_Pillow_2.png", svg(170, 116, props.pillow(MINT, hearts(), 140, 84), centred=True))
    yield Picture("bouncingview_Pillow_1.png", svg(170, 116, props.pillow(PINK, dots(), 140, 84), centred=True))
    yield Picture("Bouncing_view_Up.png", jump_button(pressed=False))
    yield Picture("Bouncing_view_Down.png", jump_button(pressed=True))
    yield Picture("Bouncing_view_progressbar1.png", bar_frame())
    yield Picture("Bouncing_view_progressbar2.png", bar())
