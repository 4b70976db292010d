"""The settings panel, the hints, the countdown, and the other pictures that several levels show."""

from artkit import *
from artkit import buttons, props
from artkit.buttons import button_picture
from artkit.room import HEIGHT, WIDTH, backdrop
from bake.recipes import Picture

FRAME = rect(0, 0, WIDTH, HEIGHT)

# Drawn as strokes: rounder than any font's.
COUNTS = {
    3: ("M-36 -50C-14 -78 44 -70 38 -32C34 -12 14 -6 -4 -6C22 -6 44 6 42 32C38 74 -20 76 -40 48", PINK),
    2: ("M-38 -36C-34 -76 42 -78 38 -30C34 2 -20 26 -38 60H42", LILAC),
    1: ("M-28 -36L8 -64V62", SKY),
    0: ("M-22 -30C-50 -62 -100 -42 -100 2C-100 58 -20 62 -18 6H-48" + ellipse(62, 1, 38, 45), LEAF),
}


def hint_ring():
    """Scenes pulse it between 0.3 and 0.8 of this size, over pictures of every colour."""
    ring = circle(0, 0, 56)
    return join(flat(circle(0, 0, 74), radial((0.4, MOONLIGHT, 0), (0.75, MOONLIGHT, 0.9), (1, MOONLIGHT, 0))),
                line(ring, edge(ROSE), 20), line(ring, WHITE, 16), line(ring, ROSE, 9),
                line(circle(0, 0, 33), ORANGE, 8), line(circle(0, 0, 33), MOONLIGHT, 4))


def hint_hand():
    fingers = [rect(-24, -58, 22, 84, 11), rect(-4, -18, 19, 50, 9.5), rect(12, -13, 18, 48, 9),
               rect(27, -6, 16, 42, 8),
               rect(-24, 6, 67, 42, 20), "M-18 44L-43 12C-50 0 -36 -8 -28 2L-10 20z"]
    return join(merged(fingers, WHITE, line("M-3 -10V8M14 -6V10M29 0V12", edge(WHITE), 2.5)),
                shape(rect(-19, 42, 56, 16, 7), PINK))


def count(path, colour):
    badge = shape(scallop(0, 0, 128, count=14), WHITE, flat(circle(0, 0, 118), lighter(colour, 0.78)),
                  line(circle(0, 0, 118), colour, 4, dash=(0, 13)), outline=edge(colour), width=4)
    figure = join(at(0, 6, line(path, INK, 42, 0.2)), tube(path, colour, 32, 4), at(-3, -5, line(path, WHITE, 8, 0.45)))
    return svg(310, 310, drop_shadow(badge), at(0, 0, figure, scale=0.86 if path == COUNTS[0][0] else 1.05),
               centred=True)


def night_veil():
    return backdrop(flat(FRAME, radial("#6656dd", "#2c2a8c", radius=0.75)), flat(FRAME, moons(step=128, opacity=0.07)),
                    fade(0.6, props.twinkles([(60, 190, 12), (120, 420, 8), (52, 640, 11), (512, 420, 13),
                                              (960, 260, 9),
                                              (905, 450, 12), (975, 660, 9)])))


def assets():
    yield Picture("setting.png", button_picture(buttons.GEAR, LILAC, 88))
    yield Picture("menu.png", button_picture(buttons.HOME, PINK, 80))
    yield Picture("sound-on.png", button_picture(buttons.SOUND_ON, darker(MINT, 0.05), 80))
    yield Picture("sound-off.png", button_picture(buttons.SOUND_OFF, "#aaa3c4", 80))
    # In spite of its name, this is the button that goes on.
    yield Picture("character_selection_back.png", button_picture(buttons.NEXT, LEAF, 96))

    yield Picture("Indication2.png", svg(150, 150, hint_ring(), centred=True))
    yield Picture("Indication_Hand.png", svg(104, 128, hint_hand(), centred=True))
    for number, (path, colour) in COUNTS.items():
        yield Picture(f"countToStart{number}.png", count(path, colour))

    yield Picture("character_selection_black.png", night_veil())
    yield Picture("P1_ZV_Transaprant_Image.png",
                  backdrop(flat(FRAME, radial((0, NIGHT, 0.14), (1, NIGHT, 0.3), radius=0.75))))
    yield Picture("Main_Brush_9.png", svg(24, 24, flat(circle(12, 12, 12), radial((0.75, WHITE, 1), (1, WHITE, 0)))))
