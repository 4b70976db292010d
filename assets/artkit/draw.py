"""Drawing. Every function returns a piece of SVG as a plain string; svg() makes a picture of them.

Wherever `*parts` are taken, lists and generators are flattened and None or False is skipped.
A "paint" is a colour or what linear(), radial() or a pattern returns.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from .colour import INK, MOONLIGHT, SHADE, WHITE, darker, edge, lighter
from .paths import circle, ellipse, num

FONT = "Comic Neue"

# Gradients, clips and patterns are named after their content, so pieces drawn anywhere can be put
# together in any picture, which then takes just the definitions it refers to.
_definitions = {}
_REFERENCE = re.compile(r"url\(#(k[0-9a-f]{10})\)")


def define(tag, attributes, body):
    """Registers a <defs> element (a filter, say) and returns the "url(#...)" that refers to it."""
    name = "k" + hashlib.sha1(f"{tag} {attributes} {body}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def join(*parts):
    """The parts as one piece, back to front."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def svg(width, height, *parts, centred=False, scale=1):
    """A whole picture. The origin is the top-left corner, or the middle when `centred`; y runs down.

    `scale` enlarges the drawing within the same width and height.
    """
    body = at(width / 2 if centred else 0, height / 2 if centred else 0, parts, scale=scale)
    used, unread = {}, [body]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{"".join(used.values())}</defs>{body}</svg>')


def blank(width, height):
    """A whole picture with nothing in it: a probe, a blocker, a hit box."""
    return svg(width, height)


# Paints

def _stops(stops):
    text = ""
    for index, stop in enumerate(stops):
        offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        text += f'<stop offset="{num(offset)}" stop-color="{colour}" stop-opacity="{num(alpha[0] if alpha else 1)}"/>'
    return text


def linear(*stops, angle=90):
    """A gradient across a shape, downwards unless `angle` says otherwise (0 is left to right).

    A stop is a colour (evenly spread), (offset, colour) or (offset, colour, opacity).
    """
    dx, dy = math.cos(math.radians(angle)) / 2, math.sin(math.radians(angle)) / 2
    return define("linearGradient", f'x1="{num(.5 - dx)}" y1="{num(.5 - dy)}" x2="{num(.5 + dx)}" y2="{num(.5 + dy)}"',
                  _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient from the middle of a shape outwards; stops as for linear()."""
    return define("radialGradient", f'cx="{num(centre[0])}" cy="{num(centre[1])}" r="{num(radius)}"', _stops(stops))


def soft(colour):
    """The house fill: a little lighter at the top, a little darker at the bottom."""
    return define("linearGradient", 'x1=".3" y1="0" x2=".6" y2="1"',
                  _stops([(0, lighter(colour, 0.18)), (0.6, colour), (1, darker(colour, 0.12))]))


# Marks

def _opacity(value):
    return "" if value == 1 else f' opacity="{num(value)}"'


def flat(path, paint, opacity=1, holes=False):
    """A plain fill with no outline. With `holes`, an inner part of the path is cut out."""
    rule = ' fill-rule="evenodd"' if holes else ""
    return f'<path d="{path}" fill="{paint}"{rule}{_opacity(opacity)}/>'


def line(path, colour=INK, width=3, opacity=1, dash=None):
    """A round-ended stroke. dash=(8, 8) gives stitches, dash=(0, 12) dots."""
    dashes = f' stroke-dasharray="{num(dash[0] or 0.01)} {num(dash[1])}"' if dash else ""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{num(width)}"{dashes}{_opacity(opacity)}/>'


def shape(path, colour, *inside, width=3, outline=None, fill=None, pattern=None, shade=None, shine=None, opacity=1):
    """A thing in the house look: a soft gradient of `colour` within a darker outline.

    inside   pieces drawn on it, clipped to it
    width    of the outline (0 for none); `outline` is its colour
    fill     a paint to use instead of the soft gradient
    pattern  a paint laid over the fill, such as hearts()
    shade    a number: a shadow that deep along the lower right edge; or a path: that shadow shape
    shine    a number: a light that deep along the upper left edge; or a path: a highlight stroke
    """
    details = join(
        pattern and flat(path, pattern),
        inside,
        shade and (flat(shade, SHADE, 0.16) if isinstance(shade, str) else _rim(path, -shade, SHADE, 0.16)),
        shine and (highlight(shine) if isinstance(shine, str) else _rim(path, shine, WHITE, 0.4)))
    return fade(opacity, flat(path, fill or soft(colour)), details and clip(path, details),
                width and line(path, outline or edge(colour), width))


def _rim(path, depth, colour, opacity):
    """Everything outside the path once that is shifted; clipped to the path, a crescent remains."""
    return at(depth * 0.6, depth,
              flat("M-5000 -5000H5000V5000H-5000z" + _from_origin(path), colour, opacity, holes=True))


def _from_origin(path):
    return "M0 0" + path if path.lstrip().startswith("m") else path


def merged(paths, colour, *inside, width=3, outline=None):
    """Overlapping paths as one thing with one outline round the lot: a cloud, a hand, a popcorn."""
    whole = "".join(paths)
    return join(line(whole, outline or edge(colour), 2 * width), shape(whole, colour, inside, width=0))


def tube(path, colour, thickness=12, width=3, outline=None):
    """An outlined stroke: a handle, a stem, a bicycle frame."""
    return line(path, outline or edge(colour), thickness + 2 * width) + line(path, colour, thickness)


def highlight(path, width=6, opacity=0.7):
    """The white glint on something glossy."""
    return line(path, WHITE, width, opacity)


def ground_shadow(x, y, rx, ry=None, opacity=0.2):
    """What a thing stands on."""
    return flat(ellipse(x, y, rx, ry or rx * 0.18), INK, opacity)


def glow(x, y, radius, colour=MOONLIGHT, opacity=0.9):
    """A soft round light that fades to nothing at `radius`."""
    return flat(circle(x, y, radius), radial((0, colour, 1), (0.45, colour, 0.42), (1, colour, 0)), opacity)


def lettering(text, x, y, size, colour=WHITE, outline=None, width=None, halo=None, anchor="middle", font=FONT,
              spacing=None, fat=None):
    """Fat, rounded, outlined letters on the baseline y. `halo` is the colour of a second, outer rim.

    `fat` is how much the strokes are thickened. Scripts whose letters join up need spacing=0.
    """
    width = size * 0.05 if width is None else width
    fat = size * 0.05 if fat is None else fat
    spacing = size * 0.05 if spacing is None else spacing

    def layer(paint, stroke):
        return (f'<text x="{num(x)}" y="{num(y)}" font-family="{font}" font-weight="bold" font-size="{num(size)}" '
                f'text-anchor="{anchor}" letter-spacing="{num(spacing)}" fill="{paint}" stroke="{paint}" '
                f'stroke-width="{num(stroke)}">{escape(str(text))}</text>')

    return join(halo and layer(halo, fat + 2 * width + size * 0.14),
                width and layer(outline or edge(colour), fat + 2 * width), layer(colour, fat))


# Groups

def at(x, y, *parts, scale=1, rotate=0, flip=False, opacity=1):
    """The parts with their origin moved to (x, y), turned clockwise and scaled (a number, or a pair) about it."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    sx = -sx if flip else sx
    steps = join((x or y) and f"translate({num(x)} {num(y)})", rotate and f"rotate({num(rotate)})",
                 (sx, sy) != (1, 1) and f"scale({num(sx)} {num(sy)})")
    attributes = join(steps and f' transform="{steps}"', _opacity(opacity))
    return f"<g{attributes}>{join(parts)}</g>" if attributes else join(parts)


def turned(degrees, x, y, *parts):
    """The parts turned clockwise about (x, y)."""
    return at(x, y, at(-x, -y, parts), rotate=degrees)


def mirrored(*parts, x=0):
    """The parts and their mirror image about the upright line at `x`."""
    piece = join(parts)
    return piece + at(2 * x, 0, piece, flip=True)


def fade(opacity, *parts):
    return at(0, 0, parts, opacity=opacity)


def clip(path, *parts):
    """Only what lies inside the path."""
    region = define("clipPath", "", f'<path d="{path}"/>')
    return f'<g clip-path="{region}">{join(parts)}</g>'


def _filtered(effect, parts):
    name = define("filter", 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"', effect)
    return f'<g filter="{name}">{join(parts)}</g>'


def blur(radius, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{num(radius)}"/>', parts)


def silhouette(colour, *parts):
    """The parts in one flat colour: the shadow that a puzzle piece is dropped on."""
    return _filtered(f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="SourceAlpha"/>', parts)


def drop_shadow(*parts, dx=0, dy=5, softness=3, opacity=0.3):
    """The parts, lifted off the page."""
    piece = join(parts)
    return at(dx, dy, blur(softness, silhouette(INK, piece)), opacity=opacity) + piece


def sticker(*parts, width=5, colour=WHITE):
    """The parts with a rounded border about `width` wide round the lot."""
    return _filtered(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{num(width * 0.62)}"/>'
                     '<feComponentTransfer result="grown"><feFuncA type="linear" slope="16" intercept="-0.4"/>'
                     f'</feComponentTransfer><feFlood flood-color="{colour}"/><feComposite operator="in" in2="grown"/>'
                     '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', parts)
