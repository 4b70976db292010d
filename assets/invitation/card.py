"""The postcard, the places on it that wait to be filled, and its eight papers and six frames."""

import math

from artkit import *
from artkit import buttons, props
from artkit.emitters import HEART, STAR, burst
from bake.recipes import Picture

WIDTH, HEIGHT = 692, 572
OUTLINE = box(0, 0, WIDTH, HEIGHT, 28)
# The rim round it shows the tint at full strength, whatever paper is chosen.
FACE = box(0, 0, WIDTH - 24, HEIGHT - 24, 18)


def layer(*parts):
    return svg(WIDTH + 48, HEIGHT + 48, parts, centred=True)


# Papers. They are prints on a clear ground, so that the card's colour shows through.

def rainbow(radius=30, band=5):
    return join(line(arc(0, 0, radius - i * band, 180, 360), colour, band + 0.4)
                for i, colour in enumerate((CHERRY, BUTTER, LEAF, SKY)))


def sheep():
    return join(line("M-12 12v14M10 12v14", PLUM, 5), shape(scallop(0, 0, 23, 16, 9), WHITE, width=2),
                shape(ellipse(23, -5, 11, 12), BLUSH, line("M19 -5q3 3 6 0", INK, 1.6), width=2),
                shape(scallop(20, -16, 7, 4, 5), WHITE, width=1.5))


def papers():
    """Each as (a wash or None, its two motifs, their repeat, the colour that its thumbnail is shown on)."""
    puff = flat(cloud(0, 0, 56), WHITE)
    balloons = [at(0, -10, props.balloon(colour, string=46), scale=0.46) for colour in (CHERRY, BUTTER)]
    return (
        (None, flat(heart(0, 0, 19), ROSE), flat(heart(0, 0, 14), WHITE), 64, BLUSH),
        (linear((0, "#261c9c", 0.8), (1, "#5a30d0", 0.66)), flat(crescent(0, 0, 19), MOONLIGHT),
         flat(star(0, 0, 14), BUTTER), 72, LILAC),
        (None, at(0, 12, rainbow(), mirrored(at(23, 2, puff, scale=0.5))), puff, 92, lighter(SKY, 0.3)),
        (None, props.flower(radius=23), props.flower(PINK, 17), 72, lighter(MINT, 0.3)),
        (None, at(0, 0, props.sweet(), scale=0.56, rotate=-20), at(0, 24, props.cupcake(), scale=0.55), 84,
         lighter(BUTTER, 0.4)),
        (None, *balloons, 80, lighter(LILAC, 0.55)),
        (gingham(WHITE, 44, 0.45), *(at(0, 0, props.bow(colour), scale=0.5) for colour in (ROSE, BLUE)), 88, PEACH),
        (None, sheep(), flat(star(0, 0, 13), WHITE), 84, LILAC),
    )


# Frames. Each is drawn for any size, so that a thumbnail is a small frame rather than a shrunken one.

def round_the_edge(width, height, spacing):
    """Evenly spread (x, y, heading) clockwise from the upper left corner."""
    x, y = width / 2, height / 2
    corners = [(-x, -y), (x, -y), (x, y), (-x, y)]
    spots = []
    for side, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        count = max(1, round(math.dist(start, end) / spacing))
        spots += [(*between(start, end, step / count), side * 90) for step in range(count)]
    return spots


def on_corners(width, height, piece):
    return join(at(x * (width / 2 - 8), y * (height / 2 - 8), piece, rotate=-x * y * 35)
                for x in (-1, 1) for y in (-1, 1))


def lace(width, height):
    spots = round_the_edge(width, height, 26)
    return join(line("".join(circle(x, y, 9) for x, y, _ in spots), edge(BLUSH), 18),
                (flat(circle(x, y, 16), WHITE) for x, y, _ in spots), line(box(0, 0, width, height, 4), PINK, 9),
                (shape(circle(x, y, 6.5), CREAM, width=1.5) for x, y, _ in spots),
                on_corners(width, height, at(0, 0, props.bow(ROSE), scale=0.8)))


def pennants(width, height):
    flag = polygon([(3, 0), (37, 0), (20, 33)], 3)
    spots = round_the_edge(width + 14, height + 14, 41)
    return join((at(x, y, shape(flag, PARTY[i % 5], flat(circle(20, 11, 4), WHITE), width=2), rotate=heading)
                 for i, (x, y, heading) in enumerate(spots)), tube(box(0, 0, width + 14, height + 14, 8), WHITE, 5, 2),
                on_corners(width + 22, height + 22, shape(scallop(0, 0, 14, count=8), BUTTER, width=2)))


def lights(width, height):
    return join(tube(box(0, 0, width, height, 14), NIGHT, 28, 2), line(box(0, 0, width, height, 14), LILAC, 2),
                (at(x, y, glow(0, 0, 24, lighter(PARTY[i % 5])),
                    shape(circle(0, 0, 9.5), lighter(PARTY[i % 5], 0.2), flat(circle(-3, -3, 3), WHITE), width=1.5))
                 for i, (x, y, _) in enumerate(round_the_edge(width - 4, height - 4, 42))))


def garland(width, height):
    spots = round_the_edge(width, height, 60)
    sprig = shape(leaf(20, 0, 44, -15, 13), LEAF, width=2) + shape(leaf(20, 0, 44, 15, 13), MINT, width=2)
    return join(tube(box(0, 0, width, height, 8), LEAF, 5, 2), (at(x, y, sprig, rotate=turn) for x, y, turn in spots),
                (at(x, y, props.flower((PINK, WHITE, LILAC)[i % 3], 20)) for i, (x, y, _) in enumerate(spots)))


def candy(width, height):
    cane = box(0, 0, width, height, 18)
    return join(tube(cane, WHITE, 22, 2.5, edge(CHERRY)), line(cane, stripes(CHERRY, 28, 1, 45), 22),
                at(-3, -4, line(cane, WHITE, 4, 0.55)),
                on_corners(width, height, at(0, 0, props.sweet(MINT), scale=0.68)))


def starry(width, height):
    return join(tube(box(0, 0, width, height, 14), SKY, 20, 2.5),
                (shape(star(x, y, 11 if i % 2 else 18), WHITE if i % 2 else BUTTER, width=2)
                 for i, (x, y, _) in enumerate(round_the_edge(width, height, 38))),
                on_corners(width, height, props.smiling_star(31)))


FRAMES = (lace, pennants, lights, garland, candy, starry)


# The places to fill. The scene writes on them, and stretches the photo over 80% by 90% of its frame.

def photo_frame():
    rim = bumpy([(x, y) for x, y, _ in round_the_edge(236, 156, 20)], 0.66)
    window = box(0, 0, 202, 146, 8)
    return svg(258, 172, flat(rim + window, linear(lighter(PINK, 0.2), PINK), holes=True), line(rim, edge(PINK), 2.5),
               line(window, WHITE, 4), mirrored(flat("".join(heart(112, y, 5.5) for y in range(-60, 61, 24)), WHITE)),
               at(96, 52, buttons.button(buttons.CAMERA, BLUE, 30)), centred=True)


def photo_backing():
    sitter = flat(circle(0, -10, 42) + ellipse(0, 84, 72, 54), WHITE, 0.9)
    return svg(210, 156, shape(box(0, 0, 210, 156), lighter(SKY, 0.68), sitter,
                               props.twinkles([(-74, -44, 12), (72, -38, 9), (-66, 22, 7)], WHITE), width=0),
               centred=True)


def sign_area():
    return svg(272, 116, flat(box(0, 5, 266, 100, 18), INK, 0.15),
               shape(box(0, -4, 266, 104, 18), WHITE, fill="#fffdf8", outline=edge(PINK), width=2.5),
               line("M-104 26H78", LILAC, 3, dash=(0, 8)), flat(heart(-112, 8, 8), BLUSH),
               at(103, 14, buttons.button(buttons.PENCIL, PINK, 26)), centred=True)


def slip():
    """Stretched to the length of the list, with a dark band for its yellow heading."""
    return svg(330, 122, flat(box(0, 4, 324, 113, 12), INK, 0.15),
               shape(box(0, 0, 324, 113, 12), CREAM, flat(rect(-170, -60, 340, 37), darker(PLUM, 0.7)), fill="#fffaea",
                     outline=edge(PLUM), width=2.5), centred=True)


def assets():
    yield Picture("INVITATION_Postcard_GrayScale.png",
                  layer(drop_shadow(shape(OUTLINE, WHITE, fill=linear(WHITE, "#e6e6e6"), outline="#8c8c9c"), dy=7,
                                    softness=5)))
    # Laid on twice, this wash turns any tint into a pastel.
    yield Picture("INVITATION_POSTCARD_TEXTURE_Texture_(0).png", layer(flat(FACE, WHITE, 0.36)))
    yield Picture("INVITATION_POSTCARD_Line.png",
                  layer(line(box(0, 0, WIDTH - 44, HEIGHT - 44, 12), WHITE, 3, dash=(10, 9))))
    yield Picture("INVITATION_PANALToolsM_Frame.png", photo_frame())
    yield Picture("INVITATION_Background_Masking_Part.png", photo_backing())
    yield Picture("INVITATION_BACK_Sign_Area.png", sign_area())
    yield Picture("INVITATION_DONT_Slip.png", slip())

    for number, (wash, motif, other, step, ground) in enumerate(papers(), 1):
        yield Picture(f"INVITATION_POSTCARD_TEXTURE_Texture_({number}).png",
                      layer(wash and flat(FACE, wash), flat(FACE, scatter(motif, step, other, opacity=0.8, angle=-8))))
        sample = join(wash and flat(box(0, 0, 106, 61), wash), at(-22, 0, motif, scale=0.8),
                      at(27, 0, other, scale=0.75))
        yield Picture(f"INVITATION_POSTCARD_TEXTURE_THUMB_{number}.png",
                      svg(112, 65, shape(box(0, 0, 106, 61, 12), ground, sample), centred=True))
    for number, frame in enumerate(FRAMES, 1):
        # A frame lands 5 to the right of the card's middle.
        yield Picture(f"INVITATION_POSTCARD_frame_{number}.png", layer(at(-5, 0, frame(WIDTH - 18, HEIGHT - 18))))
        yield Picture(f"INVITATION_POSTCARD_SECOND_frame_{number}.png",
                      svg(116, 124, flat(box(0, 0, 164, 164), WHITE), frame(164, 164), centred=True, scale=0.52))

    yield burst("invitation_success_small.plist", STAR, 22, speed=(150, 70), area=(70, 20), size=(30, 10), end_size=10,
                colour=BUTTER, colour_spread=(0, 0.1, 0.2), end_opacity=0.2)
    yield burst("invitation_success_big.plist", HEART, 44, speed=(170, 90), area=(240, 190), size=(36, 12), end_size=12,
                colour="#ffb0d8", colour_spread=(0.1, 0.2, 0.2), end_opacity=0.2)
