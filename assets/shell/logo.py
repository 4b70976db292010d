"""The game's name on its cloud, with "pyjama party" on a ribbon in each language."""

from artkit import *
from artkit import props
from artkit.draw import FONT
from bake.recipes import Picture

CJK = "WenQuanYi Micro Hei"
ENGLISH = ("Pyjama Party", FONT, 30)
RIBBONS = {
    "mainscreen_title.png": ENGLISH,
    "Chinese(Simplified).png": ("睡衣派对", CJK, 29),
    "French.png": ("Soirée pyjama", FONT, 30),
    "German.png": ("Pyjamaparty", FONT, 30),
    "Spanish.png": ("Fiesta de pijamas", FONT, 27),
    "Russian.png": ("Пижамная вечеринка", "Noto Sans", 20),
    "Korean.png": ("파자마 파티", CJK, 29),
    "Japanese.png": ("パジャマパーティー", CJK, 24),
    "Dutch.png": ("Pyjamafeestje", FONT, 30),
    "Arabic.png": ("حفلة البيجاما", "Noto Sans Arabic", 25),
    "Hindi.png": ("पजामा पार्टी", "Noto Sans Devanagari", 27),
}

# Each letter is one fat stroke about the middle of its baseline: (stroke, x, y, tilt, colour).
_TALL = "M0 -84V-12Q0 0 10 0"
_LETTERS = (
    ("M-20 -90V-8Q-20 0 -12 0H24", -112, -12, -7, PINK),
    ("M-21 -50V-22C-21 8 21 6 21 -24V-50V0", -38, -18, -3, ORANGE),
    (_TALL, 19, -22, 0, BUTTER),
    (_TALL, 58, -20, 3, MINT),
    (circle(-2, -25, 25) + "M24 -50V0", 124, -13, 7, SKY),
    ("M-38 0V-50V-28C-38 -58 0 -58 0 -30V0V-28C0 -58 38 -58 38 -30V0", -104, 78, -4, LILAC),
    (circle(0, -25, 28), -6, 74, 0, PINK),
    (circle(0, -25, 28), 72, 74, 0, PINK),
    ("M-12 0V-50V-22Q-10 -52 18 -50", 146, 79, 5, BUTTER),
)


def name():
    """About 340 by 220. The two o's are a pair of sleeping eyes."""
    def each(draw):
        return [at(x, y, draw(stroke, colour), rotate=tilt) for stroke, x, y, tilt, colour in _LETTERS]

    lid = flat(circle(0, 0, 20), WHITE) + line("M-10 -2q10 11 20 0M-7 2l-3 5M0 4v6M7 2l3 5", INK, 2.6)
    return join(at(0, 6, each(lambda stroke, _: line(stroke, SHADE, 34)), opacity=0.22), at(-6, 49, lid),
                at(72, 49, lid),
                each(lambda stroke, colour: join(tube(stroke, darker(colour, 0.1), 23, 3.5),
                                                 at(-1, -1.5, line(stroke, colour, 18)),
                                                 at(-3, -4, line(stroke, lighter(colour, 0.6), 5)))))


def ribbon(text, font, size):
    tails = mirrored(shape(polygon([(112, -10), (176, -14), (161, 10), (178, 32), (112, 34)], 4), darker(ROSE, 0.15)))
    band = shape("M-138 -26Q0 -16 138 -26Q143 -4 138 19Q0 31 -138 19Q-143 -4 -138 -26z", ROSE, shine=4)
    # The other scripts are set plain: fattening would close up their fine strokes.
    style = {} if font == FONT else {"spacing": 0, "fat": 0}
    return tails + band + lettering(text, 0, size * 0.3 + 2, size, WHITE, width=0, font=font, **style)


def logo(words=ENGLISH):
    """About 430 by 350, about the origin."""
    puff = bumpy([(-170, 96), (-186, 10), (-160, -74), (-84, -120), (10, -130), (104, -116), (170, -64), (190, 16),
                  (172, 96),
                  (60, 112), (-60, 112)], 0.62)
    return join(at(148, -124, shape(crescent(0, 0, 46), BUTTER, shade=6, shine=3), rotate=-12),
                drop_shadow(shape(puff, WHITE, fill=linear(WHITE, "#f1e6ff"), outline=darker(LILAC, 0.1), width=4,
                                  shade=10)),
                at(-10, -4, name()), at(0, 130, ribbon(*words)),
                at(-168, -112, props.smiling_star(33), rotate=-16),
                props.twinkles([(-52, -112, 11), (-178, 6, 9), (176, -22, 9), (104, -98, 7)], BUTTER))


def assets():
    # The title screen stands it on its lower edge, where the Play button overlaps the clear margin.
    for file, words in RIBBONS.items():
        yield Picture(file, svg(430, 362, at(215, 168, logo(words), scale=0.96)))
