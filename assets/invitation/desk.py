"""The craft table, the box of choices on its left, and the two popups."""

from artkit import *
from artkit import buttons, props
from artkit.buttons import button_picture
from artkit.room import HEIGHT, WIDTH, backdrop
from bake.recipes import Picture
from cast import BRAIDS, head

from invitation.card import lace

# As the postcard and the brush are tinted.
TINTS = ("#ff5d5d", "#ffae44", "#ff74bc", "#3efeff", "#8f70ff", "#db87ff", "#74ff89")
INKS = ("#ff0505", "#ff05ea", "#9205ff", "#2805ff", "#0592ff", "#05f0ff", "#05ff63", "#fcff05", "#ff5d05", "#46ff05")


def crayon(colour):
    """Lying with its tip to the left, 130 long."""
    return join(shape(polygon([(-66, 0), (-42, -10), (-42, 10)], 4), colour, width=2),
                shape(rect(-44, -12, 108, 24, 5), colour, flat(rect(-30, -12, 78, 24), WHITE, 0.5),
                      flat(ellipse(9, 0, 20, 6), colour), width=2, shade=4))


def envelope(colour):
    return shape(box(0, 0, 170, 112, 9), colour, line("M-85 56L-18 0M85 56L18 0", darker(colour), 2),
                 shape(polygon([(-90, -58), (90, -58), (0, 20)], 10), lighter(colour), width=2),
                 shape(heart(0, 10, 15), PINK, width=2), width=2.5, outline=darker(colour, 0.4))


def background():
    cloth = rect(0, 0, WIDTH, HEIGHT)
    crayons = ((470, 40, -8, PINK), (610, 52, 172, SKY), (770, 724, 8, MINT), (905, 730, -14, BUTTER),
               (90, 420, 60, LILAC), (950, 300, 110, PEACH))
    sequins = ((236, 40, BUTTER), (350, 54, MINT), (730, 36, PINK), (820, 58, BUTTER), (240, 730, SKY),
               (450, 728, PINK), (540, 740, LILAC), (660, 730, BUTTER), (70, 260, MINT), (960, 470, SKY),
               (996, 700, PINK))
    things = join(at(96, 50, envelope(CREAM), rotate=-12), at(92, 730, envelope(lighter(SKY, 0.6)), rotate=9),
                  (at(x, y, crayon(colour), rotate=turn) for x, y, turn, colour in crayons),
                  (at(x, y, shape((heart if i % 2 else star)(0, 0, 15), colour, width=2), rotate=x % 50 - 25)
                   for i, (x, y, colour) in enumerate(sequins)))
    return backdrop(flat(cloth, linear(lighter(LILAC, 0.5), lighter(PINK, 0.62))),
                    flat(cloth, gingham(WHITE, 96, 0.22)),
                    fade(0.8, drop_shadow(things, dy=3, opacity=0.18)))


def toolbox():
    tray = shape(box(0, -8, 282, 530, 34), LILAC, pattern=dots(step=24, opacity=0.25), shade=7, shine=3)
    return svg(296, 560, drop_shadow(tray), centred=True)


def wells():
    """A well for each column, with arrows to say that there is more above and below."""
    def well(x, colour):
        arrow = tube("M-13 5L0 -7L13 5", WHITE, 6, 2, edge(LILAC))
        return at(x, -9, shape(box(0, 0, 124, 440, 14), colour, fill=colour, outline=edge(LILAC), width=2),
                  at(0, -240, arrow), at(0, 240, arrow, rotate=180))

    return svg(296, 560, well(-66, lighter(LILAC, 0.55)), well(64, "#fdf3fa"), centred=True)


def tick(colour=LEAF):
    return tube("M-15 -1L-4 12L20 -20", colour, 8, 2.5)


def tick_box():
    return shape(box(0, 0, 44, 44, 11), WHITE, outline=PLUM, width=4)


def speech_bubble(colour, *inside):
    return merged([box(0, 0, 76, 54, 22), polygon([(-6, 20), (-28, 42), (-26, 16)], 2)], colour, inside, width=2.5)


def category_icons():
    swatches = ((-12, -8, -14, SKY, stars(step=20)), (12, 8, 10, PINK, hearts(step=20)))
    palette = shape("M0 -36C50 -38 54 14 30 16C14 16 14 22 14 28C10 44 -42 38 -42 0C-42 -22 -24 -35 0 -36z", WOOD,
                    (shape(circle(*polar(0, -1, 24, 110 + i * 56), 8.5), colour, width=1.5)
                     for i, colour in enumerate((BLUE, LEAF, BUTTER, CHERRY, PLUM))), shade=5, width=2.5)
    clipboard = shape(box(0, 2, 64, 78, 9), BUTTER, flat(box(0, 4, 50, 62, 5), WHITE),
                      (at(-12, y, at(0, 0, tick(), scale=0.38), line("M14 0H30", LILAC, 4)) for y in (-13, 5, 23)),
                      width=2.5) + shape(box(0, -36, 30, 13, 5), PINK, width=2)
    camera = join(shape(box(-4, -24, 34, 18, 6), SKY, width=2.5),
                  shape(box(0, 5, 84, 58, 13), SKY, flat(box(0, 6, 90, 24), WHITE, 0.55), shade=5, width=2.5),
                  shape(circle(-2, 6, 22), WHITE, width=2.5),
                  shape(circle(-2, 6, 14), NIGHT, flat(circle(-7, 1, 4), WHITE)), flat(circle(30, -13, 5), BUTTER))
    return (
        lettering("A", -17, 20, 66, ROSE, fat=6) + lettering("b", 23, 24, 56, BLUE, fat=5),
        join(at(x, y, shape(box(0, 0, 54, 56, 8), colour, pattern=motif, width=2.5), rotate=turn)
             for x, y, turn, colour, motif in swatches),
        at(0, 0, flat(box(0, 0, 150, 140), lighter(SKY, 0.6)), lace(150, 140), scale=0.43),
        palette,
        clipboard,
        camera,
        at(0, -6, speech_bubble(MINT, flat(heart(0, 1, 16), WHITE)), scale=1.08),
        line("M-38 30q8 -26 14 -8t14 0t14 4h26", ROSE, 4.5) + at(10, -10, crayon(ROSE), rotate=-52, scale=0.62),
    )


def paint_pot(colour):
    drips = "M-34 -26H34V-12q-6 2 -7 12t-12 0q-2 -12 -10 -10t-9 18t-13 0q-1 -18 -17 -20z"
    return svg(100, 82, ground_shadow(0, 33, 38), shape(rect(-33, -24, 66, 58, 16), lighter(colour, 0.45),
                                                        flat(drips, colour), shade=6, outline=edge(colour)),
               shape(ellipse(0, -24, 37, 13), WHITE, shape(ellipse(0, -23, 29, 8), colour, width=2),
                     outline=edge(colour)), centred=True)


def board(path, colour, *inside):
    """A popup, in a pool of shadow that sets it apart from the card."""
    return blur(24, line(path, NIGHT, 50, 0.55)) + shape(path, colour, inside, pattern=dots(step=26, opacity=0.3),
                                                        shade=8, width=4)


def signature_pad():
    return backdrop(board(rect(242, 28, 522, 680, 36), PINK),
                    shape(rect(256, 42, 58, 534, 29), CREAM, outline=edge(PINK), width=2),
                    shape(rect(323, 57, 414, 494, 8), WHITE, fill="#fffdf8", outline=edge(PINK)),
                    line("M350 490H710", lighter(LILAC, 0.3), 5, dash=(0, 14)),
                    at(314, 640, sticker(at(0, 0, crayon(BLUE), rotate=-50, scale=0.8), width=4)))


def checklist():
    """Far wider than the frame, so that no tap gets past it. The scene counts y up from its bottom edge."""
    pyjamas = shape(polygon(symmetric([(0, -22), (12, -32), (26, -28), (44, 8), (31, 14), (24, 0), (25, 34)]), 4), PINK,
                    line("M0 -22V34", edge(PINK), 2), pattern=hearts(step=17), width=2.5)
    chatter = at(10, 14, speech_bubble(SKY), flip=True, scale=0.7) + at(
        -8, -12, speech_bubble(BUTTER, line("M-17 0H18", WHITE, 10, dash=(0, 17))), scale=0.78)
    sleeping_bag = at(0, 0, shape(box(0, 0, 50, 90, 20), MINT, shape(box(0, -28, 34, 20, 8), WHITE, width=2),
                                  shape(rect(-30, -14, 60, 70), LILAC, pattern=stars(step=18), width=2),
                                  flat(rect(-30, -14, 60, 9), WHITE, 0.8), width=2.5), rotate=28)
    rows = ((624, 380, 380, 676, pyjamas), (1018, 448, 380, 1412, chatter),
            (624, 380, 250, 676, at(0, 0, props.pillow(SKY, dots()), scale=0.5)), (1018, 448, 250, 1412, sleeping_bag))
    return svg(2090, HEIGHT, board(rect(600, 166, 890, 440, 44), LILAC),
               clip(rect(600, 0, 400, 340), at(750, 272, head(BRAIDS, "wink"), scale=0.36)),
               (shape(rect(x, HEIGHT - y - 56, width, 112, 28), CREAM, fill="#fffaea", outline=edge(LILAC))
                + at(icon_x, HEIGHT - y, icon) for x, width, y, icon_x, icon in rows),
               lettering("Don't forget!", 1110, 276, 72, BUTTER, halo=WHITE))


def assets():
    yield Picture("INVITATION_Background.png", background())
    yield Picture("INVITATION_PANALMAIN_Main.png", toolbox())
    yield Picture("INVITATION_PANALMAIN_Second_panel.png", wells())
    yield Picture("INVITATION_BACK_Button.png",
                  svg(126, 120, flat(box(0, 4, 110, 108, 26), INK, 0.2),
                      shape(box(0, -1, 110, 108, 26), WHITE, outline=edge(LILAC), shade=5), centred=True))
    for number, icon in enumerate(category_icons(), 1):
        yield Picture(f"INVITATION_PANALMAIN_{number}.png", svg(104, 104, icon, centred=True))
    for number, colour in enumerate(TINTS, 1):
        yield Picture(f"INVITATION_PANAL_Color_{number}.png", paint_pot(colour))
    yield Picture("INVITATION_BACK_Delete_Button.png", button_picture(buttons.BIN, ORANGE, 84))
    yield Picture("INVITATION_BACK_Right_Button.png", button_picture(buttons.TICK, LEAF, 84))

    yield Picture("INVITATION_PANAL_COLOR_pop_up.png", signature_pad())
    for number, colour in enumerate(INKS, 1):
        yield Picture(f"INVITATION_PANAL_COLOR_Color_{number}.png",
                      svg(64, 50, shape(circle(0, 0, 21), colour, shade=4, shine="M-12 -4q2 -7 8 -9", width=2.5),
                          centred=True))
    yield Picture("INVITATION_PANAL_COLOR_Close_Button.png", button_picture(buttons.CLOSE, CHERRY))
    yield Picture("INVITATION_PANAL_COLOR_Delete_Button.png", button_picture(buttons.BIN, ORANGE))
    yield Picture("INVITATION_PANAL_COLOR_Right_Button.png", button_picture(buttons.TICK, LEAF))
    # The pad stamps 15 to the right of the finger, at 0.4 of this size: the dot stands aside to make up for it.
    # It is fat so that level strokes survive the squeeze onto the card.
    yield Picture("Invite_White_Dot.png",
                  svg(136, 60, flat(circle(-15 / 0.4, 0, 29), radial((0.85, WHITE, 1), (1, WHITE, 0))), centred=True))

    yield Picture("INVITATION_DONT_pop_up.png", checklist())
    yield Picture("INVITATION_DONT_Shape.png", svg(96, 96, tick_box(), centred=True))
    yield Picture("INVITATION_DONT_Right.png", svg(96, 96, tick(), centred=True))
    yield Picture("INVITATION_DONT_Close.png", button_picture(buttons.TICK, LEAF))
