"""The candy hunt: a playroom built round the places of its hidden things, its lamps and its darkness."""

from artkit import *
from artkit import buttons, props, room
from artkit.emitters import STAR, burst
from bake.recipes import Picture
from candy_hunt.things import THINGS
from cast import GIRLS, still
from shared.controls import hint_hand

# These stand close to a neighbour and are drawn smaller.
CROWDED = (20, 25, 36, 37, 38)

# Where the things on the floor touch it.
FLOOR_SPOTS = ((592, 480), (988, 512), (238, 573), (120, 480), (42, 528), (213, 675), (470, 647), (705, 642), (337, 619),
               (909, 582), (447, 539), (529, 533), (786, 561), (138, 585), (106, 662), (511, 471), (849, 648),
               (779, 695), (613, 608), (859, 498), (772, 490), (815, 509), (679, 527))

# What each veil leaves lit. It runs off the frame at its own corner.
LIT = {1: (514, -200, 700, 583), 2: (-200, -200, 705, 629), 3: (522, 334, 700, 700), 4: (-200, 428, 756, 600)}


def bed():
    colour = lighter(PINK, 0.35)
    return join(ground_shadow(322, 508, 140, 14),
                shape("M222 380V290Q222 268 250 266Q322 222 394 266Q422 268 422 290V380z", colour,
                      flat(heart(322, 282, 14), WHITE), shade=6),
                mirrored(shape(box(212, 498, 16, 26, 6), WHITE), x=322),
                shape("M226 356H418L448 462V492H196V462z", WHITE), at(280, 376, props.pillow(CREAM, None, 92, 44)),
                at(372, 368, props.pillow(CREAM, None, 92, 48)),
                shape("M212 398H432L450 464V494H194V464z", lighter(SKY, 0.4), flat(rect(190, 466, 270, 30), SHADE, 0.12),
                      pattern=gingham(step=28)))


def bookcase():
    colour = lighter(MINT, 0.4)
    return join(ground_shadow(826, 446, 84, 9), shape(rect(756, 192, 140, 254, 12), colour, shade=5),
                [shape(rect(766, top, 120, bottom - top, 5), darker(colour, 0.18), width=2)
                 for top, bottom in ((204, 273), (281, 341), (349, 428))],
                at(788, 273, props.books(PARTY[:2]), scale=0.8), at(868, 341, props.books(PARTY[3:]), scale=0.7),
                shape(rect(774, 412, 50, 15, 3), LILAC, width=2))


def playroom():
    pile = [shape(box(132 + shift, y, 56, 16, 3), lighter(colour), width=2)
            for shift, y, colour in ((2, 316, SKY), (-2, 299, BUTTER))]
    chest = join(ground_shadow(944, 472, 50, 8), shape(rect(904, 432, 80, 40, 6), lighter(BUTTER), pattern=stars()),
                 shape(rect(900, 422, 88, 14, 6), lighter(PEACH)))
    return room.backdrop(
        room.wall(lighter(LILAC, 0.3), 415, scatter(flat(crescent(0, 0, 9), WHITE), 96, opacity=0.35)),
        room.wainscot(335, 415), room.wood_floor(415, lighter(WOOD, 0.2)),
        room.rug(560, 615, 400, 96, lighter(MINT, 0.45)), at(590, 246, room.window(120, 170, lighter(BUTTER, 0.2)), scale=0.76),
        at(387, 115, room.shelf(150, at(-50, 0, props.plant(lighter(PINK)), scale=0.4))),
        at(760, 104, room.shelf(150, at(42, 0, props.books(PARTY[1:4]), scale=0.7))),
        at(256, 186, room.frame(64, 72, colour=WHITE)),
        at(106, 448, room.drawers(132, 124, lighter(PEACH, 0.3))), pile, bed(), bookcase(), chest,
        [ground_shadow(x, y, 25, 5, 0.16) for x, y in FLOOR_SPOTS])


def veil(lit):
    x, y, width, height = lit
    layers = [rect(x - reach, y - reach, width + 2 * reach, height + 2 * reach, 16 + reach) for reach in range(4, 36, 2)]
    return room.backdrop([flat(rect(-400, -400, 1900, 1600) + hole, "#1d1848", 0.11, holes=True) for hole in layers])


def shade(colour, lit, path):
    return shape(path, lighter(colour, 0.25) if lit else darker(colour, 0.3), pattern=dots(step=18, opacity=0.8 if lit else 0.3))


def wall_lamp(lit):
    """Its top is left clear for the settings gear, which hangs just above the right one."""
    return svg(104, 132, lit and glow(8, 24, 43, opacity=1), tube("M-46 6Q-20 -30 8 -8", BUTTER, 5, 2.5),
               shape(box(-46, 6, 10, 40, 5), BUTTER), shape(circle(8, 42, 12), MOONLIGHT if lit else SILVER, width=2),
               shade(PINK, lit, "M-8 -10H24L42 38Q8 46 -26 38z"), centred=True)


def floor_lamp(lit):
    return svg(92, 140, lit and glow(0, -12, 46, opacity=1), ground_shadow(0, 62, 32),
               shape("M-24 62Q-24 48 -6 44V0H6V44Q24 48 24 62z", BUTTER),
               shape(circle(0, 0, 12), MOONLIGHT if lit else SILVER, width=2), line("M24 -4V16", WHITE, 2),
               shape(circle(24, 19, 4), BUTTER, width=2), shade(CHERRY, lit, "M-20 -60H20L38 -6Q0 2 -38 -6z"), centred=True)


def wishing_girl(girl):
    window = circle(0, 0, 58)
    return svg(132, 136, shape(circle(0, 0, 63), WHITE), shape(window, lighter(BUTTER, 0.5), width=0),
               clip(window, at(0, 160, still(girl, "clapping", face="smile"), scale=0.225)), centred=True)


def bubble():
    """The wish is shown at (53, 35)."""
    return svg(112, 107, shape(scallop(55, 39, 44, 31, 10, 0.7), WHITE, outline=edge(LILAC)),
               shape(circle(22, 82, 7), WHITE, width=2), shape(circle(8, 92, 4), WHITE, width=2))


def count_box():
    return svg(150, 66, shape(box(0, 0, 140, 58, 28), LILAC, shade=5), shape(box(0, 0, 126, 45, 22), WHITE, width=2),
               line("M3 -14L-6 14", LILAC, 4), centred=True)


def assets():
    yield Picture("Candy_view_Background_Ipad.png", playroom())
    for number, thing in enumerate(THINGS, 1):
        size = 0.8 if number in CROWDED else 1
        yield Picture(f"Candy_view_Object({number}).png", svg(76, 76, thing, centred=True, scale=size))
        yield Picture(f"Candy_view_thumb({number}).png", svg(72, 70, at(2, 4, thing), centred=True, scale=0.9))
    for number, lit in LIT.items():
        yield Picture(f"Candy_view_blackbg{number}.png", veil(lit))
    for state, lit in (("on", True), ("off", False)):
        yield Picture(f"Candy_view_Light_pink_{state}.png", wall_lamp(lit))
        yield Picture(f"Candy_view_Light_red_{state}.png", floor_lamp(lit))
    for number, girl in GIRLS.items():
        yield Picture(f"Candy_view_Girl({number}).png", wishing_girl(girl))
    for digit in range(7):
        yield Picture(f"candy_hunt_{digit}.png", svg(32, 44, lettering(digit, 16, 35, 38, PLUM, width=0, spacing=0)))
    yield Picture("Candy_view_Bubble.png", bubble())
    yield Picture("candy_hunt_Count_Box.png", count_box())
    yield Picture("candy_hunt_wrong-icon.png", buttons.button_picture(buttons.CLOSE, CHERRY, 64))
    yield Picture("General_Indication Hand.png", svg(230, 170, at(-26, 0, hint_hand(), rotate=-80, scale=1.35), centred=True))
    yield burst("hiddenObjectFound.plist", STAR, 28, speed=(150, 70), gravity=(0, -70), size=(30, 10), end_size=10,
                colour=BUTTER, end_opacity=0.3)
