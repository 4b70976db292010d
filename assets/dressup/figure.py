"""The tailor's dummy: where the girl's limbs are, and the cuts that clothes are made from.

Everything she wears is drawn on one sheet, with her chin on the origin, and a picture is a window on that sheet.
"""

from artkit import *
from artkit.skeleton import bounds

CHIN = (538, 460)  # In the scene, y up. So are the corners of her two layers.
BODY, HEAD = (440, 100), (440, 450)

SHOULDER, ARM_ANGLE, WRIST = (44, 34), 24, 128
HAND = (103, 166)
WAIST, CROTCH, ANKLE, GROUND = 132, 198, 318, 356
FOOT_X = 31
BROW = -165  # Where a hat's band sits.


def window(layer, position, size, *parts):
    """The picture that shows the parts in their place when the scene puts it at that position of the layer."""
    x, y = layer[0] + position[0] - CHIN[0], CHIN[1] - layer[1] - position[1]
    return svg(*size, at(-x, -y, parts), centred=True)


def fit(piece, width, height):
    """The piece about the origin, as large as will fit."""
    left, top, right, bottom = bounds(piece)
    scale = min(width / (right - left), height / (bottom - top))
    return at(0, 0, at(-(left + right) / 2, -(top + bottom) / 2, piece), scale=scale)


def hole(x, y, rx, ry):
    """An ellipse wound the other way round: added to a path, it is cut out of it."""
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def on_arms(*parts):
    """Parts drawn hanging straight down from a shoulder, on both arms."""
    return mirrored(at(*SHOULDER, parts, rotate=-ARM_ANGLE))


def on_feet(*parts):
    """Parts drawn standing on the origin, toe to the right, on both feet."""
    return mirrored(at(FOOT_X, GROUND, parts))


def sleeves(colour, *inside, length=WRIST, half=19, cuff=None, pattern=None):
    outline = f"M-21 0A21 21 0 0 1 21 0L{half} {length}Q0 {length + 7} {-half} {length}z"
    return on_arms(shape(outline, colour, inside, pattern=pattern),
                   cuff and shape(box(0, length, 2 * half + 3, 13, 6), cuff, width=2.5))


def puffs(colour, cuff=WHITE, pattern=None):
    return on_arms(shape(box(0, 46, 44, 14, 6), cuff, width=2.5),
                   shape(ellipse(3, 12, 29, 34), colour,
                         line("M-6 42q-4 -12 -3 -22M10 42q5 -12 4 -22", edge(colour), 2, 0.4),
                         pattern=pattern, shine=3))


def bodice_cut(hem=160, half=62):
    return (f"M-22 9Q0 34 22 9L42 13Q55 18 55 44L53 96L{half} {hem}Q0 {hem + 16} {-half} {hem}L-53 96L-55 44"
            "Q-55 18 -42 13z")


def bodice(colour, *inside, hem=160, half=62, pattern=None):
    return shape(bodice_cut(hem, half), colour, inside, pattern=pattern, shade=8)


def band(y, colour, width=12):
    """A stripe that goes round her."""
    return line(f"M-160 {y - 14}Q0 {y + 22} 160 {y - 14}", colour, width)


def belt(colour, y=WAIST, height=14):
    return shape(f"M-56 {y - 5}Q0 {y + 5} 56 {y - 5}l1 {height}Q0 {y + 5 + height} -57 {y - 5 + height}z", colour,
                 width=2.5)


def buttons(colour, heights, x=0):
    return join(shape(circle(x, y, 5), colour, width=1.8) for y in heights)


def collar(colour=WHITE):
    return mirrored(shape("M0 22C2 48 40 46 38 12L21 6Q14 18 0 22z", colour, width=2.5))


def trouser_cut(hem=ANKLE, half=22):
    outer, inner = FOOT_X + 1 + half, max(FOOT_X + 1 - half, 3)
    knee = min(hem - 20, 250)
    return (f"M-54 {WAIST}H54C66 164 61 {knee - 20} 57 {knee}"
            f"L{outer} {hem}Q{(outer + inner) / 2} {hem + 8} {inner} {hem}"
            f"L4 {knee}L0 {CROTCH}L-4 {knee}L{-inner} {hem}Q{-(outer + inner) / 2} {hem + 8} {-outer} {hem}L-57 {knee}"
            f"C-61 {knee - 20} -66 164 -54 {WAIST}z")


def trousers(colour, *inside, hem=ANKLE, half=22, cuff=None, pattern=None):
    return join(shape(trouser_cut(hem, half), colour, inside, pattern=pattern, shade=7),
                cuff and mirrored(shape(box(FOOT_X + 1, hem - 1, 2 * half + 4, 15, 6), cuff, width=2.5)))


def skirt_cut(hem, half, frills=0, top=WAIST, waist=54):
    """A bell, with that many scallops along its hem."""
    side = (waist + (half - waist) * 0.6, top + (hem - top) * 0.25)
    sag = half * 0.16
    if frills:
        steps = [1 - 2 * i / frills for i in range(frills + 1)]
        bottom = "L" + bumpy([(half * t, hem + sag * (1 - t * t)) for t in steps], 0.62, closed=False)[1:]
    else:
        bottom = f"Q0 {hem + 2 * sag} {-half} {hem}"
    return f"M{-waist} {top}H{waist}Q{side[0]} {side[1]} {half} {hem}{bottom}Q{-side[0]} {side[1]} {-waist} {top}z"


def skirt(colour, *inside, hem=245, half=92, frills=0, top=WAIST, waist=54, pattern=None):
    folds = "".join(f"M{x * waist} {top + 20}L{x * half} {hem + 8}" for x in (-0.62, -0.2, 0.2, 0.62))
    return shape(skirt_cut(hem, half, frills, top, waist), colour, line(folds, edge(colour), 2, 0.2), inside,
                 pattern=pattern, shade=8)


SHOE = "M-20 -31C-27 -10 -24 3 -8 3H22C46 3 43 -27 18 -34Q0 -22 -20 -31z"


def boot_cut(height):
    return f"M-22 {-height}H22L20 -36C44 -28 46 3 22 3H-8C-26 3 -24 -12 -21 -34z"


def footwear(outline, colour, *inside, sole=WHITE, pattern=None):
    return shape(outline, colour, inside, flat(rect(-30, -5, 80, 10), sole), line("M-30 -5H50", edge(colour), 1.5, 0.5),
                 highlight("M22 -24q7 3 9 9", 3.5), pattern=pattern)


def eyes(spread, radius=3.2):
    """For the animals on clothes and among the toys."""
    return mirrored(flat(circle(spread, 0, radius), INK), flat(circle(spread - 1, -1, radius * 0.35), WHITE))
