"""The living room of the pillow fight. The girls stand behind the sofas, whose backs reach their shoulders."""

from artkit import *
from artkit import props, room
from bake.recipes import Picture

FLOOR = 452


def background():
    return room.backdrop(
        room.wall(lighter(SKY, 0.15), FLOOR, moons(step=104, opacity=0.3)), room.wainscot(340, FLOOR, "#f4effc"),
        room.wood_floor(FLOOR),
        at(332, 176, room.window(190, 230, lighter(PINK, 0.2)), scale=0.56),
        at(590, 112, room.frame(66, 74, props.smiling_star(17), colour=lighter(PINK))),
        at(782, 112, room.frame(74, 66, colour=lighter(BUTTER))),
        room.fairy_lights(-10, 22, 250, 14, 34), room.fairy_lights(720, 6, 1034, 22, 26),
        at(352, 474, ground_shadow(0, 0, 32), props.plant(), scale=0.9),
        at(96, 690, ground_shadow(0, 2, 80), at(0, -34, props.pillow(lighter(LILAC, 0.2), stars()), rotate=-8),
           at(6, -46, props.teddy(), scale=0.9)),
        (at(x, y, props.feather(), rotate=turn, scale=0.42) for x, y,
         turn in ((190, 724, 70), (58, 572, -60), (790, 738, -80))))


def sofa(width, colour, seats, pattern):
    """About its middle: the back's top is 92 above, the seat level with it, and the frill touches the floor 128 below.

    No gap is left beneath it, for a girl is ducking behind it.
    """
    x, pale = width / 2, lighter(colour, 0.3)
    inner = x - 46
    step = 2 * inner / seats
    lefts = [-inner + i * step for i in range(seats)]
    back = f"M{18 - x} 60V-52Q{18 - x} -86 {56 - x} -88Q0 -98 {x - 56} -88Q{x - 18} -86 {x - 18} -52V60z"
    frills = round(width / 36)
    frill = f"M{8 - x} 84H{x - 8}l3 38" + f"q{-(width - 10) / frills / 2} 13 {-(width - 10) / frills} 0" * frills + "z"
    pleats = "".join(f"M{5 - x + i * (width - 10) / frills} 98v22" for i in range(1, frills))
    arm = shape(f"M{x - 52} 92V18C{x - 66} -30 {x + 12} -34 {x - 2} 18L{x - 6} 92z", pale,
                line(f"M{x - 27} 6a6 6 0 1 1 8 4a13 13 0 0 1 -19 -12", edge(colour), 2.5, 0.5), shade=8, shine=4)
    return svg(width + 40, 290, ground_shadow(0, 124, x + 16, 17),
               shape(back, colour, line("".join(f"M{left} -92V20" for left in lefts[1:]), edge(colour), 2.5, 0.5),
                     pattern=pattern, shade=10, shine=6),
               shape(rect(10 - x, 50, width - 20, 44, 8), darker(colour, 0.08)),
               (shape(rect(left, 4, step, 58, 22), pale, line(f"M{left} 30h{step}", WHITE, 2.5, 0.7, dash=(6, 7)),
                      shade=9)
                for left in lefts),
               shape(frill, lighter(colour, 0.55), line(pleats, darker(colour), 2, 0.5), outline=edge(colour)),
               mirrored(arm), centred=True)


def cushion(piece):
    return svg(130, 140, drop_shadow(piece, dy=4), centred=True)


def lamp():
    """On a side table at the edge of the frame."""
    return svg(200, 420, at(-16, 0, tube("M0 30V170", WOOD, 12), shape(ellipse(0, 172, 30, 8), WOOD),
                            shape(box(0, 24, 84, 14, 7), WOOD), glow(0, -58, 82, opacity=0.8),
                            at(0, 17, props.lamp(lit=False, base=PINK), scale=0.78)), centred=True)


def pouffe_chair():
    """A child's shell-backed chair, in the foreground."""
    colour = lighter(BUTTER, 0.1)
    shell = bumpy([(-58, 30)] + [polar(0, -22, 72, angle) for angle in range(170, 371, 40)] + [(58, 30)], 0.66)
    ribs = "".join(polyline([polar(0, 30, 20, angle), polar(0, -22, 70, angle)]) for angle in range(210, 331, 40))
    return svg(190, 230, ground_shadow(0, 96, 84, 14), mirrored(tube("M48 64L56 94", COCOA, 10)),
               shape(shell, colour, line(ribs, edge(colour), 2.5, 0.45), shade=9, shine=5),
               shape(rect(-76, 18, 152, 56, 26), lighter(colour, 0.25), line("M-76 42Q0 58 76 42", WHITE, 3, dash=(6, 7)),
                     shade=9),
               at(0, -2, shape(heart(0, 0, 32), PINK, pattern=dots(step=16), shade=5), rotate=-8), centred=True)


# The bar's four quarters each hold a pillow, which lights up when a girl has been hit.
TRACK = box(0, 0, 360, 36, 18)
QUARTERS = (-135, -45, 45, 135)


def bar_frame():
    return svg(384, 56, at(0, 2, flat(box(0, 0, 378, 50, 25), INK, 0.22)),
               shape(box(0, 0, 378, 50, 25), WHITE, width=2.5),
               shape(TRACK, lighter(LILAC, 0.5), width=2, outline=edge(LILAC)),
               (at(x, 0, silhouette(darker(LILAC, 0.1), props.pillow()), scale=0.25) for x in QUARTERS), centred=True)


def bar():
    return svg(360, 40, shape(TRACK, ROSE, width=0, shine=4),
               (at(x, 0, props.pillow(WHITE), at(0, 0, props.sleepy_face(), scale=2), scale=0.28) for x in QUARTERS),
               centred=True)


def assets():
    yield Picture("Fight_view_Background.png", background())
    yield Picture("Fight_view_Sofa_Big.png", sofa(620, "#f79ac0", 3, dots(step=34, opacity=0.4)))
    yield Picture("Fight_view_Sofa_Chair.png", sofa(310, "#a98cf0", 1, stripes(step=34, opacity=0.22, angle=90)))
    yield Picture("pilow_1.png", cushion(at(0, 22, props.pillow(MINT, flowers(step=28), 104, 80), rotate=-7)))
    yield Picture("pilow_6.png", cushion(at(0, 16, props.smiling_star(52), rotate=8)))
    yield Picture("Fight_view_table lamp.png", lamp())
    yield Picture("Fight_view_Carpet.png", svg(660, 210, room.rug(0, 0, 305, 78, MINT, stars(step=52, opacity=0.7)),
                                               centred=True))
    yield Picture("Fight_view_Chair.png", pouffe_chair())
    yield Picture("Pilow_Fight_progress1.png", bar_frame())
    yield Picture("Pilow_Fight_progress2.png", bar())
