"""The girl pickers, and the two rooms behind them, in which bed bouncing and dress-up are then played."""

from artkit import *
from artkit import buttons, props, room
from bake.recipes import Picture
from cast import GIRLS, still

PORTRAITS = {1: ("waving_left", PINK), 2: ("cheering", MINT), 3: ("clapping", LILAC), 4: ("waving", BUTTER)}


def portrait(girl, pose, colour):
    """The tick lands about 95 below the middle, clear of her face."""
    window = circle(0, 0, 112)
    rays = "".join(polygon([(0, 0), polar(0, 0, 120, angle), polar(0, 0, 120, angle + 15)])
                   for angle in range(0, 360, 30))
    # Above its middle she may reach out of the frame.
    return svg(280, 272, shape(scallop(0, 0, 122, count=20), WHITE, outline=edge(colour)),
               shape(window, lighter(colour, 0.45), flat(rays, WHITE, 0.35), outline=colour, width=5),
               clip(circle(0, 0, 110) + rect(-140, -136, 280, 176), at(0, 240, still(girl, pose), scale=0.375)),
               centred=True)


def header():
    """The heading is written over it, 13 above its middle."""
    tails = mirrored(shape(polygon([(280, -34), (366, -34), (346, 2), (366, 38), (280, 38)], 6), PINK, shade=6))
    return svg(740, 120, at(-5, 0, tails, at(0, -12, shape(box(0, 0, 640, 84, 36), "#fffaf0", outline=edge(PINK)),
                                             line(box(0, 0, 624, 69, 29), PINK, 2.5, dash=(8, 8)))), centred=True)


def bouncing_room():
    """The two beds cover most of the floor, and the girls jump up in front of the wall above them."""
    rainbow = [line(arc(0, 20, 32 - 6 * i, 180, 360), colour, 6) for i, colour in enumerate((PINK, BUTTER, MINT))]
    return room.backdrop(
        room.wall(lighter(SKY, 0.1), 400, scatter(flat(cloud(0, 0, 34), WHITE), 96, opacity=0.3)),
        room.wainscot(305, 400, "#f3effd"), room.wood_floor(400), room.rug(524, 640, 440, 104, lighter(PINK, 0.15)),
        at(524, 160, room.window(170, 190, LILAC), scale=0.92),
        room.bunting(0, 14, 350, 36, 40), room.bunting(698, 36, 1024, 14, 40),
        at(84, 200, room.frame(104, 84, rainbow, colour=WHITE)),
        at(950, 252,
           room.shelf(130, at(-30, 0, props.books(PARTY[:3]), scale=0.8), at(28, 0, props.plant(), scale=0.5))),
        at(524, 440, room.drawers(84, 84, MINT), at(0, -84, props.lamp(base=PINK), scale=0.62)))


def mirror():
    glass = "M-128 290V-130A128 128 0 0 1 128 -130V290z"
    bulbs = [polar(0, -130, 146, angle) for angle in range(180, 361, 30)] + \
            [(x, y) for x in (-146, 146) for y in range(-55, 280, 75)]
    return join(shape("M-164 300V-130A164 164 0 0 1 164 -130V300z", lighter(BUTTER, 0.4), shade=6),
                shape(glass, lighter(SKY, 0.62), line("M-150 10L70 -250M-150 150L150 -200", WHITE, 26, 0.45),
                      width=2.5),
                [glow(x, y, 28, WHITE) + shape(circle(x, y, 10), WHITE, width=1.5, outline=darker(BUTTER))
                 for x, y in bulbs])


def wardrobe():
    door = shape(rect(6, -330, 82, 290, 14), lighter(MINT, 0.72), flat(heart(47, -276, 17), lighter(PINK)), width=2.5,
                 outline=darker(MINT)) + shape(circle(20, -180, 7), BUTTER, width=2)
    return join(ground_shadow(0, 0, 122, 14), mirrored(shape(box(76, -10, 24, 24, 8), WHITE)),
                shape("M-102 -18V-340Q-60 -344 -40 -366Q0 -396 40 -366Q60 -344 102 -340V-18z", lighter(MINT, 0.45),
                      shade=8),
                mirrored(door), at(0, -356, props.bow(lighter(PINK)), scale=0.55))


def dressing_room():
    """The girl stands at x = 538; the two clothes cabinets hide what is at x = 90 and x = 220."""
    stage = join(ground_shadow(0, 34, 200, 40), shape("M-180 0V24A180 42 0 0 0 180 24V0z", lighter(LILAC, 0.2),
                                                      pattern=stripes(step=30, angle=90, opacity=0.25)),
                 shape(ellipse(0, 0, 180, 42), lighter(LILAC, 0.7),
                       line(ellipse(0, 0, 162, 33), WHITE, 4, dash=(3, 12))))
    return room.backdrop(
        room.wall(lighter(PINK, 0.25), 560, scatter(flat(heart(0, 0, 8), WHITE), 96, opacity=0.4)),
        room.wainscot(460, 560, "#fff6fa"), room.wood_floor(560),
        at(84, 250, room.frame(84, 104)), at(220, 250, room.window(104, 170, None), scale=0.86),
        room.fairy_lights(0, 10, 400, 6, 36), room.fairy_lights(676, 6, 1024, 10, 36),
        at(538, 320, mirror(), scale=(1.08, 0.92)), at(872, 610, wardrobe()), at(538, 672, stage),
        at(220, 610, room.drawers(96, 120), at(0, -120, props.plant(), scale=0.7)),
        at(812, 712, ground_shadow(0, 0, 46), props.gift(lighter(SKY), lighter(PINK))))


def assets():
    for number, (pose, colour) in PORTRAITS.items():
        yield Picture(f"character_selection_{number}.png", portrait(GIRLS[number], pose, colour))
    yield Picture("charater_selection_text.png", header())
    yield Picture("dec_Right-icon.png", buttons.button_picture(buttons.TICK, LEAF, 76))
    yield Picture("Bouncing_view_Background_2.png", bouncing_room())
    yield Picture("dressup_Background.png", dressing_room())
