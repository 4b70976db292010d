"""The drawing kit: `from artkit import *` brings the palette, paths, drawing and patterns.

    def assets():
        cushion = shape(heart(0, 0, 60), PINK, pattern=dots(), shade=10, shine="M-44 -22q2 -18 18 -20")
        yield Picture("cushion.png", svg(140, 140, ground_shadow(0, 56, 44), cushion, centred=True))

Pieces are plain strings of SVG, with y running down and angles clockwise. Imported by name:
artkit.room (walls, floors, furniture), artkit.props (small things), artkit.buttons,
artkit.emitters and artkit.skeleton.
"""

from .colour import (BLUE, BLUSH, BUTTER, CHERRY, COCOA, CREAM, INK, LEAF, LILAC, MINT, MOONLIGHT, NIGHT, ORANGE, PARTY,
                     PEACH, PINK, PLUM, RAINBOW, ROSE, SHADE, SILVER, SKY, WHITE, WOOD, darker, edge, lighter, mix, rgb)
from .draw import (at, blank, blur, clip, define, drop_shadow, fade, flat, glow, ground_shadow, highlight, join,
                   lettering, line, linear, merged, mirrored, radial, shape, silhouette, soft, sticker, svg, tube,
                   turned)
from .paths import (arc, between, blob, box, bumpy, circle, cloud, crescent, curve, drop, ellipse, heart, leaf, num,
                    polar, polygon, polyline, rect, scallop, smooth, sparkle, star, symmetric)
from .patterns import checks, dots, flowers, gingham, hearts, moons, scatter, stars, stripes, tile, waves, zigzags
