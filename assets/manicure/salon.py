"""What the salon's pictures share: the girl, the polish, and a way to draw straight on the frame."""

from artkit import *
from artkit.room import HEIGHT
from cast import GIRLS
from cast.face import skin_edge

GIRL = GIRLS[1]
SKIN, SKIN_EDGE = GIRL.skin, skin_edge(GIRL)
NAIL, NAIL_EDGE = "#fff7f7", "#b892a4"

# The tints that the game gives the nails.
POLISH = ("#db8e41", "#e96f54", "#e24a7e", "#4042d9", "#5ca6f1", "#55db3d", "#e4e551", "#e55163", "#b468f1", "#d154e9")


def spot(x, y):
    """A scene's point, where y runs up, on a drawing of the frame."""
    return x, HEIGHT - y


def cut_out(centre, width, height, *parts):
    """The piece of a drawing of the frame that a scene puts back on `centre`."""
    x, y = spot(*centre)
    return svg(width, height, at(-x, -y, parts), centred=True)


def bottle(colour, cap=WHITE, kind=0):
    """Standing on the origin, 80 tall, in one of five shapes."""
    glass = (ellipse(0, -22, 26, 22), rect(-24, -43, 48, 43, 10),
             polygon([(-14, -44), (14, -44), (30, 0), (-30, 0)], 12),
             heart(0, -23, 28), polygon([(-15, -44), (15, -44), (29, -24), (17, 0), (-17, 0), (-29, -24)], 6))[kind % 5]
    return join(ground_shadow(0, 0, 26, 4),
                shape(rect(-9, -50, 18, 16, 3), BUTTER, width=2),
                shape(polygon([(-7, -80), (7, -80), (11, -48), (-11, -48)], 5), cap, width=2, shade=4),
                shape(glass, colour, highlight("M-16 -22q0 -10 7 -13", 4.5), flat(sparkle(9, -17, 8), WHITE, 0.85),
                      width=2.5, shade=5))


def cotton_ball(radius=18):
    return shape(scallop(0, 0, radius * 0.85, count=8), WHITE, width=2, outline=darker(WHITE, 0.3), shade=5)
