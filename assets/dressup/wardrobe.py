"""The wardrobe with its buttons, and every item twice over: as a thumbnail and as it is worn."""

from artkit import *
from artkit import props
from artkit.emitters import STAR, burst
from bake.recipes import Picture

from .accessories import HATS, SHOES, TOYS
from .costumes import COSTUMES, plain_dresses
from .figure import BODY, BROW, HAND, HEAD, fit, hole, on_feet, skirt_cut, window
from .separates import BOTTOMS, TOPS


def tile_button(width, colour, face):
    """100 tall. Its face is a little above its middle, where the scene puts the icon."""
    return svg(width, 100, shape(rect(2, 8, width - 4, 90, 20), colour, width=2.5),
               shape(rect(2, 2, width - 4, 89, 20), face, outline=edge(colour), width=2.5))


def icon(piece, x=0):
    """Outlines grow thin at this size, so it gets a new one all round."""
    return svg(88, 88, at(x, 4, sticker(fit(piece, 76, 76), width=1.5, colour=edge(LILAC))), centred=True)


def cabinet(x, colour, crest):
    """One column's case, on a canvas that is 300 by 620 about the point (151, 395). Arrows say that it scrolls."""
    arrow = line("M-13 6L0 -6L13 6", WHITE, 7)
    return svg(300, 620, at(
        x - 151, -15, mirrored(shape(box(42, 258, 22, 30, 8), darker(colour, 0.1))),
        shape("M-64 240V-246Q-40 -248 -28 -266Q0 -292 28 -266Q40 -248 64 -246V240Q64 256 48 256H-48Q-64 256 -64 240z",
              colour,
              shade=6, shine=3),
        shape(box(0, 0, 110, 444, 14), lighter(colour, 0.6), outline=darker(colour), width=2),
        at(0, -238, arrow), at(0, 238, arrow, rotate=180), at(0, -272, crest)), centred=True)


def dummy_head(headgear):
    """Smaller than hers, to leave a thumbnail's room to the clothes."""
    return at(0, 16, shape(ellipse(0, -96, 100, 100), CREAM, at(0, -66, props.sleepy_face(), scale=2.6)), headgear,
              scale=0.52)


def pair(shoe):
    return at(30, -14, shoe()) + shoe()


def held(toy):
    """Her hand shows through, so that it seems to close round the toy."""
    return at(*HAND, clip(rect(-200, -400, 400, 800) + hole(0, 0, 14, 13), toy))


def items():
    """Per category: thumbnail's name, worn picture's name, where that goes, and a (thumbnail, worn) pair per item."""
    def same(pieces):
        return [(piece, piece) for piece in pieces]

    costumes = [costume() for costume in COSTUMES]
    yield "dressup_gray", "grayscale", (HEAD, (117, -17), (340, 656)), same(plain_dresses())
    yield "dressup_top", "top", (BODY, (98, 195), (270, 340)), same(top() for top in TOPS)
    yield "dressup_pant", "pant", (BODY, (98, 222.5), (220, 391)), same(bottoms() for bottoms in BOTTOMS)
    yield "dressup_fulldress", "fulldress", (HEAD, (111, -20), (420, 700)), [
        (rest + dummy_head(head), rest + head) for head, rest in costumes]
    yield "dressupCap", "cap", (HEAD, (103, 160), (370, 300)), [
        (at(0, 0, hat(), scale=(1, 1.25)), at(0, BROW, hat())) for hat in HATS]
    yield "dressup_shoes", "shoes", (BODY, (98, 46), (170, 130)), [
        (pair(shoe), on_feet(shoe())) for shoe in SHOES]
    yield "dressup_toy", "toy", (BODY, (207, 212), (250, 450)), [(toy(), held(toy())) for toy in TOYS]


def category_icons():
    palette = shape("M0 -40C60 -40 62 30 22 26C6 24 14 42 -6 42C-60 40 -62 -40 0 -40z", CREAM,
                    [flat(circle(x, y, 9), colour) for x, y, colour in
                     ((-26, 12, CHERRY), (-22, -16, BUTTER), (4, -24, LEAF), (28, -8, BLUE))])
    design = join(plain_dresses()[0], clip(skirt_cut(248, 90), [line(f"M-120 {y}q60 -30 120 0t120 0", colour, 24)
                                                           for y, colour in ((180, PINK), (208, BUTTER), (236, MINT))]),
                  at(84, 210, palette, scale=1.5))
    princess = COSTUMES[0]()[1]
    return (design, TOPS[0](), BOTTOMS[0](), princess, HATS[0](), pair(SHOES[0]), props.teddy())


def assets():
    for thumbnail, name, place, drawings in items():
        nudge = -4 if name == "grayscale" else 2  # Onto the middle of the button.
        for number, (small, worn) in enumerate(drawings, 1):
            yield Picture(f"{thumbnail}{number}.png", icon(small, nudge))
            yield Picture(f"dressup_img_{name}{number}.png", window(*place, worn))
    for number, piece in enumerate(category_icons(), 1):
        yield Picture(f"dressup_paneltool{number}.png", icon(piece))

    yield Picture("dressupButton_1.png", tile_button(96, LILAC, "#fffaf0"))
    yield Picture("dressupButton_2.png", tile_button(92, MINT, "#dcf0ff"))
    yield Picture("dressup_panelMain_2.png", cabinet(90, LILAC, at(0, 0, props.bow(), scale=0.7)))
    yield Picture("dressup_secondMain.png", cabinet(220, MINT, shape(heart(0, 0, 17), PINK, width=2.5)))
    yield burst("dressup_part.plist", STAR, 26, life=(0.8, 0.2), speed=(170, 80), area=(50, 36), size=(32, 12),
                end_size=8,
                colour="#ffe9a0", colour_spread=(0, 0.15, 0.35), end_opacity=0.2)
