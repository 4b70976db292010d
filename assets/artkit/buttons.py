"""The round glossy button and the symbols that go on it.

    Picture("close.png", button_picture(CLOSE, CHERRY))         # a whole picture, 92 square
    at(300, 200, button(TICK, LEAF, radius=30))                 # a piece of a bigger one

A symbol is any piece that fits within 24 units of the origin.
"""

from .colour import INK, PINK, WHITE, darker
from .draw import at, fade, flat, join, line, shape, silhouette, svg
from .paths import arc, box, circle, ellipse, heart, polar, polygon, rect, star


def _solid(path, holes=False):
    return flat(path, WHITE, holes=holes)


BACK = line("M16 0H-14M-2 -14L-16 0L-2 14", WHITE, 9)
NEXT = at(0, 0, BACK, flip=True)
UP = at(0, 0, BACK, rotate=90)
DOWN = at(0, 0, BACK, rotate=-90)
TICK = line("M-15 1L-4 13L16 -12", WHITE, 9)
CLOSE = line("M-12 -12L12 12M12 -12L-12 12", WHITE, 9)
PLAY = _solid(polygon([(-13, -23), (25, 0), (-13, 23)], 9))
STAR = _solid(star(0, 1, 25))
HEART = _solid(heart(0, 1, 21))
GEAR = _solid(polygon([polar(0, 0, radius, tooth * 45 + turn) for tooth in range(8)
                       for radius, turn in ((17, -15), (24, -9), (24, 9), (17, 15))], 2.5) + circle(0, 0, 8),
              holes=True)
HOME = _solid(polygon([(0, -24), (26, 0), (17, 0), (17, 20), (6, 20), (6, 5), (-6, 5), (-6, 20), (-17, 20), (-17, 0),
                       (-26, 0)], 4))
MAP = _solid("".join(box(x, y, 17, 17, 5) for x in (-10.5, 10.5) for y in (-10.5, 10.5)))
_SPEAKER = _solid(polygon([(-22, -8), (-12, -8), (2, -20), (2, 20), (-12, 8), (-22, 8)], 4))
SOUND_ON = _SPEAKER + line(arc(2, 0, 10, -45, 45) + arc(2, 0, 19, -48, 48), WHITE, 4.5)
SOUND_OFF = _SPEAKER + line("M10 -7l13 14M23 -7l-13 14", WHITE, 5)
MUSIC = _solid(ellipse(-12, 13, 8, 6.5) + ellipse(10, 9, 8, 6.5)) + line("M-6 12V-14L16 -19V8M-6 -10L16 -15", WHITE,
                                                                         4.5)
BIN = join(_solid(polygon([(-15, -8), (15, -8), (12, 22), (-12, 22)], 4) + rect(-7, -2, 4, 18, 2)
                  + rect(3, -2, 4, 18, 2),
                  holes=True), line("M-17 -14H17M-5 -15v-5h10v5", WHITE, 5))
CAMERA = _solid(polygon([(-23, -12), (-11, -12), (-7, -19), (7, -19), (11, -12), (23, -12), (23, 18), (-23, 18)], 5)
                + circle(0, 2, 11) + circle(0, 2, 6), holes=True)
AGAIN = line(arc(0, 1, 16, -20, 280), WHITE, 7) + _solid(polygon([(0, -26), (17, -13), (0, -3)], 3))
PENCIL = at(0, 0, _solid(rect(-6, -25, 12, 8, 3) + rect(-6, -15, 12, 27) + polygon([(-6, 14), (6, 14), (0, 27)], 2)),
            rotate=45)


def button(symbol, colour=PINK, radius=42):
    """A button about the origin. Its shadow reaches a tenth of the radius below it."""
    face = join(flat(circle(0, 4.5, 42), INK, 0.25), shape(circle(0, 0, 42), WHITE, width=2.5),
                shape(circle(0, 0, 35), colour, width=2, shade=4),
                flat("M-28 -9C-24 -37 24 -37 28 -9Q0 -19 -28 -9z", WHITE, 0.33),
                symbol and at(0, 2.2, fade(0.7, silhouette(darker(colour, 0.5), symbol))), symbol)
    return at(0, 0, face, scale=radius / 42)


def button_picture(symbol, colour=PINK, size=92):
    """A whole square picture that the button fills."""
    return svg(size, size, at(0, -size * 0.017, button(symbol, colour, size * 0.452)), centred=True)
