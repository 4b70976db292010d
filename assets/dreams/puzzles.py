"""The popup of the dream level, and every picture of the things that are put together on it."""

from artkit import *
from artkit import buttons, props
from artkit.emitters import STAR, burst
from artkit.skeleton import bounds
from bake.recipes import Picture
from cast import fitted
from dreams import things

# A thing, the y of its silhouette, and for each part the x of its place in the tray and where it settles.
PUZZLES = (
    (things.teddy, 445, ((350, 567, 381), (460, 435, 383), (525, 563, 454), (625, 433, 456), (690, 499, 478))),
    (things.sundae, 445, ((387, 501, 423), (505, 451, 480), (584, 531, 449), (670, 500, 376))),
    (things.train, 445, ((366, 543, 443), (505, 470, 477), (648, 470, 413))),
    (things.teapot, 423, ((380, 499, 428), (495, 498, 497), (556, 380, 487), (615, 627, 474), (680, 492, 385))),
    (things.rocket, 423, ((380, 566, 422), (495, 394, 426), (580, 388, 363), (660, 323, 410))),
    (things.owl, 423, ((380, 395, 451), (495, 608, 448), (580, 501, 357), (660, 502, 500))),
    (things.elephant, 423, ((380, 554, 336), (520, 453, 438), (640, 571, 437))),
    (things.moon, 423, ((380, 588, 360), (520, 599, 393), (655, 475, 422))),
    (things.whale, 445, ((480, 584, 491), (370, 451, 477), (575, 615, 442), (675, 475, 386))),
)
SILHOUETTE_X = 500
SHADOW_TONES = ("#231a3c", "#3d3166", "#2f2450", "#43366e", "#140e26")


def about(piece, x, y):
    """A picture just big enough for the piece, with (x, y) in its middle."""
    left, top, right, bottom = bounds(piece)
    return svg(2 * round(max(x - left, right - x) + 4), 2 * round(max(y - top, bottom - y) + 4), at(-x, -y, piece),
               centred=True)


def within(piece, width, height, largest=1):
    """The piece about its own middle, shrunk to fit."""
    left, top, right, bottom = bounds(piece)
    return at(0, 0, at(-(left + right) / 2, -(top + bottom) / 2, piece),
              scale=min(width / (right - left), height / (bottom - top), largest))


def puzzle(number, thing, silhouette_y, places):
    parts = thing()
    for index, (part, (tray_x, x, y)) in enumerate(zip(parts, places), 1):
        # No wider than the gap to its nearest neighbour, whose touches it would take.
        width = min(132, *(abs(tray_x - other) for other, _, _ in places if other != tray_x)) - 1
        yield Picture(f"dream_obj{number}_Object_{index}.png",
                      svg(width, 112, drop_shadow(within(part, width - 4, 96, 0.8), dy=3, softness=1), centred=True))
        yield Picture(f"Object_{number}{index}.png", about(part, x - SILHOUETTE_X, silhouette_y - y))

    # Each part's shadow has a tone of its own, so that the child can tell where it belongs.
    yield Picture(f"Black_{number}.png", about(join(map(silhouette, SHADOW_TONES, parts)), 0, 0))
    whole = join(parts)
    yield Picture(f"thinkObject_{number}.png", fitted(whole, 140, 100))
    yield Picture(f"dressup_complte_Object_{number}.png",
                  svg(190, 140, within(whole, 126, 92), at(62, 42, buttons.button(buttons.TICK, LEAF, 20)), centred=True))


def board():
    """Drawn about (512, 384); the close button sits on its upper left corner."""
    rim = [(x, -240) for x in range(-270, 271, 60)] + [(300, y) for y in range(-210, 211, 60)]
    cloud_edge = bumpy(rim + [(-x, -y) for x, y in rim], 0.62)
    sky = shape(box(0, 0, 572, 452, 34), WHITE, glow(-12, -50, 250, WHITE, 1),
                flat(scallop(-250, 190, 130, 130, 12) + scallop(250, 190, 140, 140, 12), WHITE, 0.8),
                props.twinkles(((-246, -120, 11), (-196, -176, 7), (-256, 10, 7), (250, -96, 10), (236, -10, 7),
                                (-140, -204, 9)), BUTTER),
                fill=linear("#cfe6ff", "#ffe3f1"), outline=darker(LILAC, 0.1))
    return svg(680, 570, at(0, 9, flat(cloud_edge, INK, 0.3)), shape(cloud_edge, LILAC, shine=5, shade=6),
               line(box(0, 0, 592, 472, 42), WHITE, 4, dash=(0, 14)), sky, centred=True)


def tray():
    return svg(520, 132, flat(box(0, 4, 500, 120, 30), SHADE, 0.2), shape(box(0, 0, 500, 120, 30), BUTTER, shade=4),
               shape(box(0, 0, 486, 106, 24), CREAM, width=2, outline=darker(BUTTER)), centred=True)


def count_box():
    return svg(160, 66, shape(box(0, 0, 146, 56, 28), PINK, shade=5), shape(box(0, 0, 134, 44, 22), WHITE, width=2),
               line("M5 -13L-3 13", PINK, 4), centred=True)


def assets():
    for number, row in enumerate(PUZZLES, 1):
        yield from puzzle(number, *row)
    yield Picture("dream_Board.png", board())
    yield Picture("dreamview_Panel.png", tray())
    yield Picture("dream_Close_Button.png", buttons.button_picture(buttons.CLOSE, CHERRY, 84))
    yield Picture("dream_Count_Box.png", count_box())
    for digit in range(6):
        yield Picture(f"dream_count_{digit}.png", svg(26, 40, lettering(digit, 13, 32, 35, PLUM, width=0, spacing=0)))
    yield burst("stars.plist", STAR, 70, duration=0.3, life=(1.3, 0.4), speed=(360, 180), area=(40, 30), size=(54, 22),
                end_size=20, colour=BUTTER, colour_spread=(0, 0.12, 0.25), end_opacity=0.3)
