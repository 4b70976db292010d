"""The pieces of a girl in pyjamas. Each has its joint on the origin, and limbs hang straight down.

Limbs are those on our right; flip them for the left. A lower limb begins with a round end that has
no outline and lies over the outlined end of the one above, so a joint shows no seam however it bends.
"""

from artkit import (BUTTER, PINK, SHADE, WHITE, at, box, circle, clip, darker, edge, ellipse, flat, heart, join,
                    lighter, line, linear, mirrored, mix, shape, star)

from .face import skin_edge

LINE = 6.5
UPPER_ARM, FOREARM, THIGH, SHIN = 96, 92, 104, 98
ANKLE_HEIGHT = 60
HIP = (51, ANKLE_HEIGHT + SHIN + THIGH)  # From the ground, y up; the next two are from the hips.
SHOULDER = (77, 238)
NECK = (0, 303)

_SLEEVE, _TROUSER = 33, 47  # Half widths.
_TOP = "M-46 -282Q0 -292 46 -282C84 -276 100 -252 102 -216C104 -150 116 -80 128 -18Q130 -4 114 0Q0 28 -114 0" \
       "Q-130 -4 -128 -18C-116 -80 -104 -150 -102 -216C-100 -252 -84 -276 -46 -282z"


def _print(girl, spots, stripes, size=1):
    """Her print: a motif on each of the spots, or a stripe at each of those heights."""
    if girl.print == "stripes":
        return join(line(f"M-140 {y - 12}Q0 {y + 16} 140 {y - 12}", WHITE, 19 * size, 0.8) for y in stripes)
    motif, radius = {"hearts": (heart, 12), "dots": (circle, 9), "stars": (star, 14.5)}[girl.print]
    return flat("".join(motif(x, y, radius * size) for x, y in spots), WHITE, 0.88)


def _trim(girl, path):
    return shape(path, lighter(girl.pyjamas, 0.5), width=LINE, outline=edge(girl.pyjamas))


def _neck_colour(girl):
    return mix(girl.skin, skin_edge(girl), 0.22)


def neck(girl):
    """On the same origin as the torso."""
    return shape(box(0, -296, 62, 84, 28), _neck_colour(girl), width=LINE, outline=skin_edge(girl))


def torso(girl):
    """The pyjama top without sleeves or collar, its origin between the hips."""
    spots = [(side * x, -196 + 46 * row) for row in range(4) for side in (-1, 1)
             for x in ((62, 116) if row % 2 else (36, 90))]
    buttons = (shape(circle(0, y, 10), PINK if girl.print == "stripes" else BUTTER, flat(circle(-3, y - 3, 3), WHITE, 0.8),
                     width=3.5) for y in (-190, -128, -66))
    fill = linear((0.3, girl.pyjamas), (1, darker(girl.pyjamas, 0.08)))
    return shape(_TOP, girl.pyjamas, _print(girl, spots, range(-204, -40, 46)),
                 flat("M104 -220C76 -150 92 -60 80 40H140V-220z", SHADE, 0.12),
                 line("M-134 -24Q0 14 134 -24", lighter(girl.pyjamas, 0.5), 22),
                 line("M-134 -35Q0 3 134 -35", edge(girl.pyjamas), 3, 0.45), buttons, width=LINE, fill=fill)


def collar(girl):
    """On the same origin as the torso."""
    return (flat("M-32 -292H32L24 -266L0 -256L-24 -266z", _neck_colour(girl))
            + mirrored(shape("M0 -258C4 -212 78 -214 70 -276L34 -290Q22 -268 0 -258z", WHITE, width=5.5)))


def _limb(girl, half, length, end_half, details, round_end):
    """A length of sleeve or trouser leg, outlined everywhere but round its top."""
    end = f"A{end_half} {end_half} 0 0 0 {end_half} {length}" if round_end else f"H{end_half}"
    outline = f"M{-half} 0L{-end_half} {length}{end}L{half} 0"
    inner = half - LINE / 2
    shadow = f"M{half} 4Q{half - 30} {length / 2} {end_half} {length}z"
    return join(flat(circle(0, 0, inner), girl.pyjamas), flat(outline + "z", girl.pyjamas),
                clip(outline + "z", details, flat(shadow, SHADE, 0.12)), line(outline, edge(girl.pyjamas), LINE))


def shoulder(girl):
    """Goes behind the torso, and rounds off the top of the sleeve."""
    return shape(circle(0, 0, _SLEEVE), girl.pyjamas, fill=girl.pyjamas, width=LINE)


def upper_arm(girl):
    return _limb(girl, _SLEEVE, UPPER_ARM, _SLEEVE, _print(girl, [(8, 14), (-9, 50)], (12, 50), 0.85), True)


def forearm(girl):
    return (_limb(girl, _SLEEVE, FOREARM - 14, _SLEEVE + 2, _print(girl, [(9, 12), (-10, 44)], (12, 46), 0.85), False)
            + _trim(girl, box(0, FOREARM - 12, 78, 27, 12)))


# Fingers as strokes, the thumb last; then the creases between them.
_HANDS = {
    "relaxed": ("M-17 30L-17 49M-4 30L-4 56M9 30L10 53M16 20L32 35", "M-10 50v9M3 52v9"),
    "open": ("M-15 28L-30 52M-6 32L-12 65M5 32L8 67M12 28L26 58M14 16L40 27", ""),
    "fist": ("M-17 28V41M-4 28V45M9 28V44M18 18L25 33", "M-10 40v10M3 42v10M15 26q1 10 4 14"),
    "point": ("M-17 28V40M-4 28V43M11 28V70M18 18L26 32", "M-10 40v9M3 40v9"),
}
HANDS = tuple(_HANDS)


def hand(girl, kind="relaxed"):
    """Goes behind the forearm, whose cuff covers the wrist."""
    fingers, creases = _HANDS[kind]
    palm, rim = ellipse(0, 18, 25, 27), skin_edge(girl)
    return join(line(fingers, rim, 17 + 11), line(palm, rim, 11), line(fingers, girl.skin, 17), flat(palm, girl.skin),
                creases and line(creases, rim, 3, 0.6))


def thigh(girl):
    spots = [(14, 14), (-18, 48), (24, 56)]
    return (shape(circle(0, 0, _TROUSER), girl.pyjamas, fill=girl.pyjamas, width=LINE)
            + _limb(girl, _TROUSER, THIGH, _TROUSER, _print(girl, spots, (8, 52)), True))


def shin(girl):
    spots = [(0, -6), (-22, 38), (22, 38)]
    return (_limb(girl, _TROUSER, SHIN - 14, _TROUSER - 3, _print(girl, [], (8, 46)), False)
            + ("" if girl.print == "stripes" else _print(girl, spots, ()))
            + _trim(girl, box(0, SHIN - 14, 94, 28, 13)))


def slipper(girl):
    """A bunny slipper, its origin at the ankle. It goes in front of the trouser cuff."""
    ear = shape(ellipse(0, -20, 11, 23), girl.slippers, flat(ellipse(0, -19, 4.5, 13), "#ffb3cf"), width=5)
    snout = flat(circle(8, 29, 4.5) + circle(48, 29, 4.5), "#5a3d6e"), flat(ellipse(28, 37, 6.5, 4.8), PINK)
    return join(at(14, 14, ear, rotate=-14), at(42, 14, ear, rotate=24),
                shape("M-42 40C-46 8 -16 -2 16 0C56 0 82 20 80 42Q78 60 20 60Q-40 60 -42 40z", girl.slippers,
                      flat("M-50 46Q20 60 90 46V70H-50z", girl.pyjamas, 0.55), snout, width=LINE))
