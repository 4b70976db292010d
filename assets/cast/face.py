"""The pieces of a face. All share one origin, the middle of the head, so they stack as they are.

Paired pieces take `side`: "left" or "right" as we see it, or "both". Everything is sketched small
and enlarged by ZOOM, which makes the face 362 wide and puts the chin 166 below the origin.
"""

from dataclasses import dataclass

from artkit import (INK, WHITE, at, circle, ellipse, flat, lighter, line, linear, mirrored, mix,
                    radial, shape)

ZOOM = 2.25
EYE = (37 * ZOOM, 10 * ZOOM)
EAR = (82 * ZOOM, 18 * ZOOM)
NOSE = (0, 33 * ZOOM)
MOUTH = (0, 52 * ZOOM)
GAZE_REACH = (4.2 * ZOOM, 1.6 * ZOOM)  # How far a pupil may stray and stay on its white.

OUTLINE = "M-80 -14C-82 -96 82 -96 80 -14C86 46 48 74 0 74C-48 74 -86 46 -80 -14z"
_EYE_WHITE = "M16 12C14 -20 59 -21 59 10C60 35 16 36 16 12z"
_LIP, _THROAT, _TONGUE, _ROUGE = "#9c2f58", "#8e2a52", "#ff8fa8", "#ff6f91"


@dataclass(frozen=True)
class Expression:
    eyes: str = "open"
    brows: str = "calm"
    mouth: str = "smile"


EXPRESSIONS = {
    "smile": Expression(),
    "grin": Expression(mouth="grin"),
    "happy": Expression("open", "raised", "open"),
    "laugh": Expression("happy", "raised", "open"),
    "content": Expression("happy"),
    "blink": Expression("closed"),
    "wink": Expression("wink", "raised", "grin"),
    "asleep": Expression("closed", mouth="small"),
    "surprised": Expression("open", "raised", "oh"),
    "hungry": Expression("open", "raised", "wide"),
    "chewing": Expression("happy", mouth="chew"),
    "sad": Expression("open", "worried", "sad"),
    "pout": Expression("closed", "cross", "pout"),
    "giggle": Expression("squeezed", "raised", "open"),
}


def zoomed(*parts):
    return at(0, 0, parts, scale=ZOOM)


def paired(side, *parts):
    """Parts sketched on the right, for the side asked for."""
    return zoomed({"right": parts, "left": at(0, 0, parts, flip=True), "both": mirrored(parts)}[side])


def skin_edge(girl):
    """Warmer than the usual outline, which looks grey on skin."""
    return mix(girl.skin, "#6e2c40", 0.52)


def face_shape(girl):
    fill = linear((0, lighter(girl.skin, 0.14)), (0.7, girl.skin), (1, mix(girl.skin, "#d9707c", 0.14)))
    return zoomed(shape(OUTLINE, girl.skin, fill=fill, outline=skin_edge(girl)))


def ears(girl, side="both"):
    return paired(side, shape(ellipse(82, 18, 13, 16), girl.skin, outline=skin_edge(girl)),
                  line("M84 11q7 3 2 13", skin_edge(girl), 2.2, 0.5))


def cheeks(girl, side="both"):
    rouge = radial((0, _ROUGE, 0.55), (0.6, _ROUGE, 0.42), (1, _ROUGE, 0))
    freckles = flat(circle(44, 39, 1.4) + circle(51, 44, 1.4) + circle(57, 38, 1.4), "#b8643c", 0.8)
    return paired(side, flat(ellipse(51, 42, 17, 11), rouge),
                  freckles if girl.freckles else flat(ellipse(56, 39, 2.6, 1.7), WHITE, 0.6))


def nose(girl):
    return zoomed(line("M-4.5 32Q0 36.5 4.5 32", skin_edge(girl), 2.5))


def eye_whites(girl, side="both"):
    return paired(side, flat(_EYE_WHITE, linear((0.1, "#ded5f2"), (0.45, WHITE))),
                  line(_EYE_WHITE, skin_edge(girl), 1, 0.35))


def pupils(girl, side="both"):
    """Iris, pupil and glints. The light comes from the same side in both eyes."""
    iris = linear((0.1, mix(girl.eyes, INK, 0.75)), (0.6, girl.eyes), (1, lighter(girl.eyes, 0.35)))
    pupil = (flat(ellipse(0, 0, 16.5, 19.3), iris), line(ellipse(0, 0, 16, 18.8), mix(girl.eyes, INK, 0.7), 1.4),
             flat(ellipse(0, -0.5, 9.6, 11.6), "#24122f"),
             flat(circle(-5.5, -8, 5.6) + circle(6.5, 8, 2.6), WHITE))
    return zoomed(at(x, 9.8, pupil) for x in {"left": (-36.5,), "right": (36.5,), "both": (-36.5, 36.5)}[side])


_LASHES = {
    "open": (flat("M14.5 10C13 -23 61 -24 61.5 9L57.5 9C55 -13 20 -14 17 10z", INK)
             + line("M15.7 10C16 -18 57 -19 59.5 9", INK, 3) + line("M53 -6q6 -1 9 -7M58 2q6 0 9 -5", INK, 3)),
    "closed": line("M18 14Q37 30 57 13", INK, 4.6) + line("M56 14l8 2M50 19l5 6M41 22l2 6", INK, 2.8),
    "happy": line("M19 17C24 -3 50 -3 56 16", INK, 5) + line("M55 13l9 -3M51 7l7 -6", INK, 3),
    "squeezed": line("M54 -1Q36 4 21 14Q38 14 55 21", INK, 5),
}
EYES = (*_LASHES, "wink")


def lashes(girl, kind="open", side="both"):
    """The line of the eye: the lashes of an open one, or the whole of a shut one."""
    return paired(side, _LASHES[kind])


def eyes(girl, kind="open", side="both", gaze=(0, 0)):
    """Whole eyes, one of EYES. `gaze` runs from -1 to 1, to the right and up."""
    if kind == "wink":
        return eyes(girl, "open", "left", gaze) + eyes(girl, "happy", "right")
    if kind != "open":
        return lashes(girl, kind, side)
    return (eye_whites(girl, side) + at(gaze[0] * GAZE_REACH[0], -gaze[1] * GAZE_REACH[1], pupils(girl, side))
            + lashes(girl, kind, side))


BROWS = {
    "calm": "M25 -23Q37 -29 50 -21",
    "raised": "M25 -26Q37 -32 50 -23",
    "worried": "M22 -27Q34 -20 50 -20",
    "cross": "M22 -15Q34 -24 50 -25",
}


def brows(girl, kind="calm", side="both"):
    return paired(side, line(BROWS[kind], mix(girl.hair, "#4a2338", 0.45), 3.2))


def _open_mouth(outline, tongue_y, teeth_y=None):
    teeth = teeth_y and flat(f"M-24 30H24V{teeth_y}Q0 {teeth_y + 5} -24 {teeth_y}z", WHITE)
    return shape(outline, _THROAT, flat(ellipse(0, tongue_y, 11, 8), _TONGUE), teeth, width=2.4, outline="#6f2650")


def _chewing(side):
    return at(0, 0, line("M-11 51Q-3 57 3 53Q8 51 12 49", _LIP, 3.3), line("M13 44q6 5 2 12", _LIP, 2.3, 0.7), flip=side < 0)


MOUTHS = {
    "smile": line("M-15 48Q0 61 15 48", _LIP, 3.4) + line("M-18 49l4 -3M18 49l-4 -3", _LIP, 2, 0.7),
    "small": line("M-8 51Q0 57 8 51", _LIP, 3.2),
    "grin": _open_mouth("M-19 45Q0 50 19 45C15 65 -15 65 -19 45z", 64, 49.5),
    "open": _open_mouth("M-19 44Q0 48 19 44C19 73 -19 73 -19 44z", 65, 48),
    "wide": _open_mouth("M0 40C24 40 22 69 0 69C-22 69 -24 40 0 40z", 67, 43),
    "oh": _open_mouth(ellipse(0, 54, 8, 9.5), 66),
    "chew": _chewing(1),
    "chew_other": _chewing(-1),
    "sad": line("M-12 57Q0 46 12 57", _LIP, 3.4) + line("M-4 60q4 -2 8 0", _LIP, 2, 0.35),
    "pout": flat("M-8 54Q0 49 8 54Q0 64 -8 54z", _ROUGE) + line("M-10 55Q0 48 10 55", _LIP, 3.3),
}


def mouth(girl, kind="smile"):
    return zoomed(MOUTHS[kind])
