"""The dining room, the table, and what is on it."""

from artkit import *
from artkit import props, room
from artkit.emitters import DOT, burst
from bake.recipes import Picture
from kitchen.food import GOLDEN, pancake, plate, popcorn, popcorn_tub, sprite

SEATS = ((115, MINT), (437, SKY), (600, BUTTER), (769, PINK))
JUICE = "#ff8f14"
GLASS_EDGE = "#5586c0"

# A glass about its middle.
_TUMBLER = "M-25 -35H25L20 30Q19 35 14 35H-14Q-19 35 -20 30z"


def _chair(colour):
    pale = lighter(colour, 0.35)
    return join(mirrored(tube("M66 380V660", WHITE, 11, 2.5), shape(circle(66, 372, 11), pale, width=2.5)),
                shape("M-62 392Q0 360 62 392V520H-62z", pale, pattern=dots(opacity=0.6), width=2.5))


def background():
    return room.backdrop(
        room.wall(lighter(PEACH, 0.1), 560, hearts(step=70, opacity=0.22)), room.wainscot(410, 560, "#fff1e6"),
        room.wood_floor(560), room.rug(512, 716, 500, 56, LILAC),
        at(600, 150, room.window(270, 170, LILAC)), room.bunting(-10, 16, 370, 30), room.fairy_lights(830, 30, 1034, 70),
        at(278, 250, room.frame(92, 110, at(0, 32, props.cupcake(), scale=0.7), colour=lighter(SKY))),
        at(936, 480, room.balloons((SKY, LILAC, PINK), 220), scale=0.85),
        [at(x, 0, _chair(colour)) for x, colour in SEATS])


def _vase():
    blooms = ((-22, -84, PINK), (22, -80, BUTTER), (0, -106, WHITE))
    return join(ground_shadow(2, 0, 28), [line(f"M0 -40Q{x * .3} -60 {x} {y}", LEAF, 4) for x, y, _ in blooms],
                [at(x, y, props.flower(colour, 18, ORANGE)) for x, y, colour in blooms],
                shape("M-13 -54H13Q8 -42 18 -32C30 -18 22 0 14 0H-14C-22 0 -30 -18 -18 -32Q-8 -42 -13 -54z",
                      lighter(LILAC), pattern=dots(step=14), width=2.5, shade=4))


def table():
    """In the frame's coordinates. It is long enough for the girl who sits apart on the left."""
    cloth = "#bfeee4"
    hem = bumpy([(1016 - i * 56, 690) for i in range(19)], 0.72, closed=False)
    garland = join(flat(heart(36 + i * 56, 668, 11), PARTY[i % 5] if i % 5 != 2 else WHITE) for i in range(18))
    top = polygon([(24, 468), (1000, 468), (1020, 632), (4, 632)], 22)
    return join(mirrored(shape(rect(70, 680, 34, 70, 10), WHITE, shade=6), x=512),
                shape(f"M8 618H1016L{hem[1:]}z", darker(cloth, 0.06), garland, outline=darker(MINT, 0.4)),
                shape(top, cloth, pattern=gingham(step=44, opacity=0.35), outline=darker(MINT, 0.4)),
                shape(scallop(578, 560, 268, 54, 30, 0.7), WHITE, width=2, outline=darker(cloth), opacity=0.85),
                at(226, 596, _vase()), at(920, 596, _vase(), flip=True))


def glass(straw=None):
    return join(flat(_TUMBLER, lighter(SKY, 0.7), 0.18),
                straw and (tube(straw, WHITE, 5, 1.5, edge(PINK)), line(straw, ROSE, 5, dash=(3, 10))),
                line(_TUMBLER, GLASS_EDGE, 2.5), highlight("M-17 -24L-14 20", 4), line("M-17 31H17", WHITE, 3, 0.8))


def juice():
    return shape("M-23 -24H23L19 30Q18 33 14 33H-14Q-18 33 -19 30z", JUICE, flat(rect(-30, -26, 60, 7), BUTTER),
                 flat(circle(-5, 14, 2.5) + circle(9, 22, 2) + circle(10, 0, 2), WHITE, 0.6), width=0)


def _raised(piece):
    """Tipped up to her lips, which are to the left."""
    return at(-2, 3, piece, rotate=-98, scale=0.95)


def assets():
    yield Picture("PANCAKE_ETTING_Background_I-pad.png", background())
    yield Picture("PANCAKE_ETTING_Table.png", svg(1168, 304, at(0, 304 - room.HEIGHT, table())))

    # The plate's box is where the stack is picked from, so it reaches as high as the stack.
    yield sprite("ETTING_Plate", 170, 150, at(5, 0, plate(76, 27, PINK)))
    yield sprite("ETTING_Pancake", 116, 52, pancake(55, 18, 11))
    yield sprite("ETTING_Popcorn_Box", 110, 110, ground_shadow(2, 44, 48), at(-1, 45, popcorn_tub(98, 72)))
    yield sprite("ETTING_Popcorn", 96, 130)
    yield sprite("ETTING_small", 64, 64, popcorn())

    yield sprite("ETTING_Glass_1", 56, 104, at(0, 15, glass("M-4 26L9 -52L22 -61")))
    yield sprite("ETTING_Juice_1", 56, 70, at(0, -2, juice()))
    yield sprite("ETTING_Glass_2", 90, 70, _raised(glass()))
    yield sprite("ETTING_Juice_2", 90, 58, _raised(at(0, -2, juice(), scale=(0.92, 1))))
    yield burst("eating.plist", DOT, 16, duration=0.6, life=(0.7, 0.2), angle=(270, 70), speed=(110, 50),
                gravity=(0, -380), area=(14, 4), size=(24, 8), end_size=14, colour=GOLDEN, end_opacity=0.6)
