"""The hairdos, on the same origin as the face. A girl who has no such piece gives ""."""

from artkit import (BUTTER, PINK, ROSE, WHITE, at, box, circle, clip, darker, ellipse, flat, join, lighter, line,
                    mirrored, mix, scallop, shape, star)

from .face import OUTLINE, ZOOM, paired, skin_edge, zoomed

_FRINGES = {
    "bob": "M-87 16C-108 -70 -50 -104 0 -102C50 -104 108 -70 87 16C76 2 70 -14 67 -36Q54 -33 41 -34L35 -51L29 -34"
           "Q0 -30 -27 -34L-33 -51L-40 -34Q-54 -33 -67 -36C-70 -14 -76 2 -87 16z",
    "braids": "M-86 14C-106 -70 -48 -108 0 -98C48 -108 106 -70 86 14C78 0 74 -12 71 -26C44 -30 14 -38 0 -66"
              "C-14 -38 -44 -30 -71 -26C-74 -12 -78 0 -86 14z",
    "long": "M-87 22C-112 -70 -50 -106 4 -102C60 -106 110 -66 87 22C76 -12 54 -28 36 -64C22 -44 0 -34 -22 -31L-14 -42"
            "C-32 -32 -50 -29 -66 -29C-71 -10 -76 8 -87 22z",
    "puffs": "M-84 6C-100 -70 -46 -100 0 -98C46 -100 100 -70 84 6C74 -6 71 -22 68 -36Q50 -34 43 -51Q24 -39 13 -56"
             "Q0 -43 -13 -56Q-24 -39 -43 -51Q-50 -34 -68 -36C-71 -22 -74 -6 -84 6z",
}
_STRANDS = {
    "bob": "M35 -51Q34 -68 26 -80M-33 -51Q-33 -60 -30 -68M67 -36Q66 -52 60 -62M-67 -36Q-67 -44 -64 -50",
    "braids": "M0 -66V-97M14 -72Q34 -46 68 -42M-14 -72Q-34 -46 -68 -42M30 -82Q52 -62 74 -58",
    "long": "M36 -64Q36 -84 26 -100M-14 -42Q8 -54 18 -74M48 -66Q70 -46 82 -14M-66 -29Q-68 -38 -66 -46",
    "puffs": "M0 -62V-97M24 -58Q34 -72 52 -78M-24 -58Q-28 -64 -34 -68M54 -48Q58 -58 68 -62M-54 -48Q-58 -54 -66 -58",
}

# Where the right-hand lock swings from, where a braid bends, and where the ornament is pinned.
LOCK_ROOTS = {"braids": (80 * ZOOM, 34 * ZOOM), "puffs": (60 * ZOOM, -58 * ZOOM)}
BRAID_BEND = (84 * ZOOM, 88 * ZOOM)
ORNAMENT_PINS = {"bob": (52 * ZOOM, -76 * ZOOM), "long": (63 * ZOOM, -54 * ZOOM)}


def _hair_edge(girl):
    return mix(girl.hair, "#42203f", 0.52)


def _hair(path, girl, *inside, colour=None, **options):
    return shape(path, colour or girl.hair, inside, outline=_hair_edge(girl), **options)


def _strands(path, girl):
    return line(path, _hair_edge(girl), 2, 0.4)


def back_hair(girl):
    """What hangs behind the head and shoulders."""
    if girl.hairdo == "bob":
        return zoomed(_hair("M-82 -36C-108 10 -116 70 -90 90Q-74 100 -58 94Q0 84 58 94Q74 100 90 90"
                            "C116 70 108 10 82 -36z", girl, flat(ellipse(0, 74, 62, 40), "#24122f", 0.3),
                            mirrored(line("M96 36Q100 66 84 82", lighter(girl.hair, 0.3), 2.6, 0.6))))
    if girl.hairdo == "long":
        return zoomed(_hair("M-82 -36C-122 30 -88 76 -110 120C-124 152 -100 180 -78 170Q-62 186 -42 172H42"
                            "Q62 186 78 170C100 180 124 152 110 120C88 76 122 30 82 -36z", girl,
                            flat(ellipse(0, 110, 62, 90), "#a85f3c", 0.28),
                            mirrored(_strands("M90 50C82 90 106 120 96 152M74 80C72 116 88 140 78 170", girl)),
                            colour=mix(girl.hair, "#e8963c", 0.3)))
    return ""


def fringe(girl):
    """The crown and fringe, drawn over the face."""
    shine = line("M-66 -56Q-54 -79 -28 -86M-16 -88h4", lighter(girl.hair, 0.55), 5.5, 0.65)
    return zoomed(_hair(_FRINGES[girl.hairdo], girl, _strands(_STRANDS[girl.hairdo], girl), shine))


def fringe_shadow(girl):
    return zoomed(clip(OUTLINE, at(0, 6, flat(_FRINGES[girl.hairdo], skin_edge(girl), 0.2))))


def _plait(girl, x, y, size):
    return at(x, y, _hair(ellipse(0, 0, size, 16), girl, _strands(f"M{size - 4} -8Q4 10 -10 13", girl),
                          line(f"M{7 - size} 1q1 5 6 7", lighter(girl.hair, 0.5), 2.6, 0.6)))


def lock(girl, side="both"):
    """A puff, or a braid down to its bend."""
    if girl.hairdo == "braids":
        return paired(side, _plait(girl, 84, 77, 19), _plait(girl, 82, 54, 21))
    if girl.hairdo == "puffs":
        curls = line("M70 -97q10 -7 20 0M102 -88q10 5 7 16M101 -55q7 0 9 -6",
                     lighter(girl.hair, 0.4), 2.8, 0.55)
        return paired(side, _hair(scallop(83, -72, 38, count=11, bulge=0.58), girl, curls),
                      at(73, -65, shape(scallop(0, 0, 25, 8, count=10), BUTTER, width=2.5), rotate=54))
    return ""


def lock_tip(girl, side="both"):
    """The end of a braid, from its bend."""
    if girl.hairdo != "braids":
        return ""
    return paired(side, _hair("M77 114C60 136 72 156 92 164C90 156 108 138 92 114z", girl,
                              _strands("M84 122Q78 140 86 154", girl)),
                  _plait(girl, 84, 98, 16), shape(box(84, 115, 25, 10, 5), PINK, width=2.5))


def ornament(girl):
    """The bow, the star or the daisies."""
    if girl.hairdo == "bob":
        loop = shape("M0 0C12 -26 38 -22 36 0C38 22 12 26 0 0z", PINK, line("M8 -2l12 -5M8 2l12 5", darker(ROSE), 2, 0.5),
                     shine="M20 -12q6 -3 9 1")
        return at(*ORNAMENT_PINS["bob"], mirrored(loop), shape(circle(0, 0, 8), ROSE), scale=ZOOM, rotate=26)
    if girl.hairdo == "long":
        return at(*ORNAMENT_PINS["long"], shape(star(0, 0, 19), "#7fd8ff", flat(circle(-3, -4, 2.6), WHITE, 0.8), width=2.5),
                  scale=ZOOM, rotate=12)
    if girl.hairdo == "braids":
        return paired("both", shape(scallop(82, 38, 10, count=6, bulge=0.5), WHITE, width=2),
                      shape(circle(82, 38, 5), BUTTER, width=1.2))
    return ""


def behind_face(girl):
    """All the hair that goes behind the face."""
    return join(back_hair(girl), lock_tip(girl), lock(girl))
