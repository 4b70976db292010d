"""The salon's tools, the panel that they come from, and the two palettes."""

from artkit import *
from artkit import buttons
from bake.recipes import Picture

from manicure.nails import DESIGNS, sample
from manicure.salon import POLISH, bottle

CLEANER = "#62c8f5"
DESIGN_COLOURS = (PINK, LILAC, MINT, ORANGE, SKY)
EMBLEMS = (heart(0, 1, 10), star(0, 0, 12), scallop(0, 0, 7, count=5, bulge=0.5),
           circle(-5, 4, 4) + circle(5, 4, 4) + circle(0, -5, 4),
           polygon([(-11, 1), (-5, -7), (0, -1), (5, -7), (11, 1), (11, 7), (5, 0), (0, 6), (-5, 0), (-11, 7)]))


def dropper(pressed=False):
    """Lying as the scene shows it, with the spout over the nail.

    Whichever nail that is, a tap counts from 55 to 75 left of the middle and no lower than it, and mostly further to
    the right too. So the bulb lies as high as the top of the frame allows over the middle finger.
    """
    bulb = ("M-24 -10Q-34 -14 -44 -12Q-54 -3 -64 -13C-88 -18 -88 18 -64 13Q-54 3 -44 12Q-34 14 -24 10z"
            if pressed else
            "M-24 -10C-36 -10 -40 -15 -58 -15C-90 -15 -90 15 -58 15C-40 15 -36 10 -24 10z")
    glass = "M-18 -10H64C90 -10 107 -6 110 15Q106 20 101 17C96 5 84 10 64 10H-18z"
    return at(0, -12, shape(glass, "#eef9ff", flat(rect(50 if pressed else 8, -12, 120, 34), CLEANER),
                            line("M20 10v-7M35 10v-7M50 10v-7", edge(SKY), 1.8, 0.6), highlight("M-4 -4H70", 3.5, 0.9),
                            outline=edge(SKY), width=2.5),
              shape(bulb, BUTTER, shade=5, width=2.5, shine="M-74 -4q2 -5 8 -5"),
              shape(box(-19, 0, 15, 28, 6), LILAC, width=2.5, shine=3))


def nail_file():
    """An emery board, round at both ends so that nobody takes it for a knife. Level, and held on the left."""
    grit = scatter(flat(circle(0, 0, 1.3), WHITE), 7, flat(circle(0, 0, 1.3), darker(ROSE, 0.3)), opacity=0.75)
    board = rect(-122, -17, 230, 34, 17)
    return join(at(0, 5, shape(board, WHITE, width=2.5, outline=edge(ROSE))),
                shape(board, PINK, flat(rect(-130, -20, 88, 40), lighter(LILAC, 0.1)), line("M-42 -20V20", WHITE, 4),
                      flat("".join(heart(x, 0, 7.5) for x in (-102, -81, -60)), WHITE), pattern=grit,
                      outline=edge(ROSE)))


def _as_held(*parts):
    """A level brush, turned so that the scene's own turn leaves its handle at the finger and its tip on the probe."""
    return svg(170, 170, at(0, 0, parts, rotate=130 - 10, scale=(1, 1.15)), centred=True)


def _bristles(colour):
    return shape("M30 -6C44 -15 60 -13 72 -5Q74 0 72 5C60 13 44 15 30 6z", colour,
                 line("M52 -4H72M54 4H72", edge(colour), 1.5, 0.5), width=2.5, shine=3)


def polish_brush(colour):
    return join(tube("M-16 0H32", lighter(colour, 0.55), 6, 2), _bristles(colour),
                shape(polygon([(-76, -12), (-14, -18), (-14, 18), (-76, 12)], 8), WHITE,
                      flat(rect(-62, -20, 26, 40), colour),
                      shade=5, width=2.5),
                shape(box(-12, 0, 11, 38, 4), BUTTER, width=2.5))


def design_brush(colour, emblem):
    return join(shape("M-56 -6L8 -9V9L-56 6z", colour, pattern=stripes(step=14, angle=60), width=2.5),
                _bristles(lighter(colour, 0.2)),
                shape(polygon([(4, -10), (33, -7), (33, 7), (4, 10)], 3), SILVER, width=2.5, shine=3),
                shape(circle(-58, 0, 20), colour, at(-58, 0, flat(emblem, WHITE), scale=1.2), width=2.5),
                shape(sparkle(62, -22, 9), BUTTER, width=1.2))


def design_icon():
    return join(at(-17, 2, sample(DESIGNS[1], MINT), rotate=-18, scale=0.8),
                at(15, 0, sample(DESIGNS[0], PINK), rotate=14, scale=0.9),
                shape(sparkle(-6, -30, 9), BUTTER, width=1.5))


def tile(width, colour):
    return svg(110, 100, flat(box(0, 3, width, 92, 24), INK, 0.18),
               shape(box(0, -1, width, 92, 24), WHITE, fill=linear(WHITE, lighter(colour, 0.7)), outline=edge(colour),
                     width=2.5),
               centred=True)


def tray(x, width, height, colour):
    return join(flat(box(x, 5, width, height, 34), INK, 0.2), shape(box(x, 0, width, height, 34), colour, shine=4),
                line(box(x, 0, width - 13, height - 13, 28), WHITE, 2.5, 0.8, dash=(6, 8)))


def palette_frame():
    """It slides out from under the tool panel; the arrows say that there is more to scroll to."""
    arrow = shape(polygon([(-17, 7), (0, -9), (17, 7)], 4), WHITE, width=2, outline=edge(PINK))
    return svg(260, 520, tray(45, 164, 504, lighter(PINK, 0.15)), flat(rect(4, -232, 116, 439, 16), WHITE, 0.3),
               at(66, -243, arrow, scale=0.8), at(66, 226, arrow, rotate=180), centred=True)


def assets():
    yield Picture("MANICARE_back.png", buttons.button_picture(buttons.BACK, PINK, 88))
    yield Picture("ManiCure_Panal1_Panel_1.png", svg(144, 484, tray(0, 136, 466, LILAC), centred=True))
    yield Picture("ManiCure_Panal1_Button_1.png", tile(102, LILAC))
    icons = (at(0, -3, at(-12, 12, dropper()), rotate=42, scale=(0.5, 0.66)),
             at(2, -2, nail_file(), rotate=-42, scale=(0.43, 0.62)),
             at(-17, 30, bottle(POLISH[4], kind=1), scale=0.78) + at(13, 37, bottle(POLISH[2]), scale=0.9),
             design_icon())
    for number, icon in enumerate(icons, 1):
        yield Picture(f"ManiCure_Panal1_Tool{number}.png", svg(100, 96, icon, centred=True))

    # The scene turns the dropper by 60 degrees to the left.
    for name, pressed in (("dropper", False), ("dropper_press", True)):
        yield Picture(f"Tool_Use_{name}.png", svg(128, 204, at(0, 0, dropper(pressed), rotate=60), centred=True))
    yield Picture("Tool_Use_drop.png",
                  svg(32, 44, shape(drop(0, 6, 12), CLEANER, width=2, shine="M-6 6q0 -5 3 -8"), centred=True))
    yield Picture("Tool_Use_Nail_Cutter.png",
                  svg(216, 140, at(4, -6, nail_file(), rotate=-28, scale=0.98), centred=True))
    yield Picture("Manicure_ViewCut_nail_part.png",
                  svg(20, 20, shape(crescent(0, 0, 8), "#fff6dc", width=1.5, outline="#b08a5c"), centred=True))
    yield Picture("Manicure_ViewSmall_Nail.png", blank(12, 12))

    yield Picture("ManiCure_Panal2_Panel_2.png", palette_frame())
    yield Picture("ManiCure_Panal2_Button_2.png", tile(92, PINK))
    for index, colour in enumerate(POLISH):
        yield Picture(f"ManiCure_Panal2_Thumb_Nail_bottle_{index + 1}.png",
                      svg(80, 92, at(0, 38, bottle(colour, kind=index)), centred=True))
        yield Picture(f"Tool_Use_NailPolish_polishBrush{index + 1}.png", _as_held(polish_brush(colour)))
    for number, (design, colour, emblem) in enumerate(zip(DESIGNS, DESIGN_COLOURS, EMBLEMS), 1):
        # These hang 8 to the left of their button's middle.
        yield Picture(f"ManiCure_Panal2_Thumb_0{number}.png",
                      svg(88, 88, at(8, -1, sample(design, colour), scale=1.15), centred=True))
        yield Picture(f"Tool_Use_Textture_brush_{number}.png", _as_held(design_brush(colour, emblem)))
