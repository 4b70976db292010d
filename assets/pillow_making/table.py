"""The sewing table, seen from above, and the two boards that come up over it."""

from artkit import *
from artkit import buttons, props
from artkit.buttons import button_picture
from artkit.room import HEIGHT, WIDTH, backdrop
from bake.recipes import Picture

from pillow_making.fabrics import NARROWED, layer

# As the brush is tinted.
PAINTS = ("#ff5d5d", "#ffae44", "#ff74bc", "#3ef5ff", "#8f70ff", "#db87ff", "#74ff89")


def sewing_button(colour, radius=18):
    holes = "".join(circle(*polar(0, 0, radius * 0.28, angle), radius * 0.11) for angle in (45, 135, 225, 315))
    return flat(circle(1, 3, radius), INK, 0.12) + shape(
        circle(0, 0, radius), colour, line(circle(0, 0, radius * 0.68), darker(colour), 2), flat(holes, edge(colour)),
        width=2, shine=2)


def spool(colour):
    ends = (shape(box(0, y, 62, 13, 6), CREAM, width=2.5) for y in (-35, 35))
    return join(flat(box(3, 5, 54, 80, 8), INK, 0.1), line("M22 18C60 30 40 62 84 56", colour, 3),
                shape(box(0, 0, 46, 62, 5), colour, pattern=stripes(step=7, opacity=0.35, angle=-8), shade=8, width=2.5),
                ends)


def yarn(colour):
    turns = "".join(arc(-46, -40, radius, -20, 110) for radius in range(34, 76, 10))
    across = "".join(arc(60, -30, radius, 90, 150) for radius in range(40, 100, 11))
    return join(line("M0 30C-50 70 20 90 -14 130", colour, 4), flat(circle(3, 5, 44), INK, 0.1),
                shape(circle(0, 0, 44), colour, line(across, darker(colour), 2.5),
                      flat(circle(-46, -40, 74), lighter(colour, 0.15)), line(turns, darker(colour), 2.5), shade=8,
                      width=2.5))


def tape_measure():
    path = "M330 730C400 700 450 750 530 734S650 700 720 732"
    return join(tube(path, "#ffe9a0", 22, 2),
                f'<g stroke-linecap="butt">{at(0, -5, line(path, edge(BUTTER), 10, 0.7, dash=(2, 11)))}</g>',
                shape(circle(310, 726, 33), lighter(PINK), flat(heart(310, 727, 15), WHITE), shade=6, width=2.5))


def background():
    wood = lighter(WOOD, 0.38)
    planks = "".join(f"M0 {y}H{WIDTH}" for y in range(64, HEIGHT, 128))
    grain = "".join(f"M{(row * 377) % 900 - 40} {row * 32 + 16}q70 -7 140 0t140 0" for row in range(24))
    mat, green = rect(142, 88, 740, 596, 34), lighter(MINT, 0.6)
    grid = "".join(f"M{x} 112V660" for x in range(166, 860, 46)) + "".join(f"M166 {y}H856" for y in range(112, 664, 46))
    notions = [(44, 180, SKY, 17), (92, 152, BUTTER, 13), (300, 42, PINK, 18), (346, 54, MINT, 13), (690, 44, LILAC, 16),
               (940, 420, PINK, 20), (984, 462, BUTTER, 14), (930, 482, SKY, 15), (790, 728, LILAC, 17),
               (212, 728, MINT, 15)]
    return backdrop(
        flat(rect(0, 0, WIDTH, HEIGHT), linear(lighter(wood, 0.2), wood)), line(planks, darker(wood, 0.14), 2.5),
        line(grain, darker(wood, 0.07), 2),
        at(3, 7, flat(mat, INK, 0.12)),
        shape(mat, green, line(grid, WHITE, 2, 0.6), fill=linear(lighter(green, 0.2), green), outline=darker(green, 0.3)),
        fade(0.85, (at(x, y, sewing_button(lighter(colour, 0.25), radius)) for x, y, colour, radius in notions),
             at(62, 66, spool(lighter(LILAC, 0.2)), rotate=-24),
             at(500, 42, spool(lighter(SKY, 0.2)), rotate=-82, scale=0.85),
             at(64, 626, yarn(lighter(PINK, 0.3))), at(958, 590, spool(lighter(BUTTER, 0.1)), rotate=160),
             at(944, 704, spool(lighter(PINK, 0.2)), rotate=24), tape_measure()))


def _board(path, colour, inner):
    return join(at(0, 9, flat(path, INK, 0.25)), shape(path, colour, pattern=dots(step=26, opacity=0.3), shade=8,
                                                       width=4),
                shape(inner, WHITE, fill="#fffaf4", outline=edge(colour)))


def fabric_board():
    """The pillow at its head says what the cloth is for."""
    pillow = props.pillow(WHITE, width=170, height=104) + at(0, 2, props.sleepy_face(), scale=1.4)
    return layer((860, 580), _board(rect(170, 124, 684, 520, 48), LILAC, rect(200, 282, 624, 332, 30)),
                 line(rect(184, 138, 656, 492, 38), WHITE, 3.5, dash=(11, 11)),
                 tube("M226 336H798", WOOD, 13), mirrored(shape(circle(228, 336, 15), WOOD, shine=3), x=512),
                 at(512, 208, pillow, rotate=-4), at(310, 208, spool(PINK), rotate=-14),
                 at(706, 208, spool(MINT), rotate=10),
                 props.twinkles([(398, 178, 15), (628, 172, 12), (618, 246, 9), (240, 190, 9), (790, 196, 11)]),
                 scale=NARROWED)


def paint_board():
    """Its sheet is the canvas; the colours slide along the tray below it."""
    return layer((760, 590), _board(rect(150, 118, 724, 548, 36), LILAC, rect(172, 143, 680, 390, 10)),
                 line(rect(184, 155, 656, 366, 8), lighter(LILAC, 0.55), 3, dash=(10, 10)),
                 shape(rect(267, 558, 501, 100, 14), lighter(LILAC, 0.8), outline=edge(LILAC)))


def paint(colour):
    """A fat drop on its puddle."""
    return svg(86, 86, shape(ellipse(0, 31, 38, 9), darker(colour, 0.1), width=2.5),
               at(0, 9, shape(drop(0, 0, 27), colour, shade=6, shine="M-16 2q0 -13 8 -21", width=2.5), scale=(1.12, 1)),
               centred=True)


def assets():
    yield Picture("Pilow_Fight_Background.png", background())
    yield Picture("Pilow_Fight_FabricBoard.png", fabric_board())
    yield Picture("Pilow_Fight_Decorate_Board.png", paint_board())
    yield Picture("Pilow_Fight_Decorate_Close.png", button_picture(buttons.CLOSE, CHERRY, 72))
    yield Picture("Pilow_Fight_Decorate_Delete.png", button_picture(buttons.BIN, ORANGE, 88))
    yield Picture("Pilow_Fight_Decorate_Right.png", button_picture(buttons.TICK, LEAF, 88))
    for number, colour in enumerate(PAINTS, 1):
        yield Picture(f"Pilow_Fight_Color{number}.png", paint(colour))
