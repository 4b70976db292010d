"""Ducking behind a sofa, peeping out and being hit by a pillow."""

from .face import Expression
from .motion import REST, Motion

_DEPTH = 440  # Brings the top of her hair level with the sofa's back.

_CHEEKY = REST.but(face="grin")
_UP = _CHEEKY.but(y=28, stretch=1.02, nod=0.4, face="surprised")
_DOWN = REST.but(y=-_DEPTH, arms=(8, -40, 0), nod=-0.5, face="giggle")
_EYES_OUT = _DOWN.but(y=-215, nod=0.2, gaze=(-0.9, 0), turn=-0.3, face="grin")
_TIPTOE = REST.but(y=85, stretch=1.02, arms=(112, 24, 8), hands="open", face="happy")

# She cannot be hit for a second and a half, which is just what the first two take.
_HIDE = Motion({0: REST, 0.1: _UP, 0.34: _DOWN.but(y=-_DEPTH - 14), 0.5: _DOWN, 0.72: _DOWN.but(x=14, tilt=-3),
                0.95: _DOWN})
_SHOW = Motion({0: _DOWN, 0.18: _EYES_OUT, 0.32: _EYES_OUT.but(gaze=(0.9, 0), turn=0.3), 0.55: _TIPTOE})


def _teasing(way, face):
    return _TIPTOE.but(y=72, lean=3 * way, tilt=6 * way, arm_l=(110, 26 - 16 * way, 8), arm_r=(110, 26 + 16 * way, 8),
                       face=face)


_TEASE = Motion({0: _TIPTOE, 0.35: _teasing(1, "laugh"), 0.75: _teasing(-1, "laugh"), 1.15: _teasing(1, "wink"),
                 1.55: _teasing(-0.6, "grin"), 2: REST})

_BOPPED = REST.but(y=-30, stretch=0.9, arms=(116, 30, 10), hands="open", tilt=9, lean=3, nod=0.6,
                   face=Expression("squeezed", "raised", "oh"))
_GIGGLING = _BOPPED.but(y=50, stretch=1.03, tilt=-8, lean=-3, nod=0.3, face="giggle")
_HIT = Motion({0: REST.but(face="surprised"), 0.12: _BOPPED, 0.45: _GIGGLING,
               0.7: _GIGGLING.but(y=14, stretch=0.98, tilt=7, lean=2), 0.95: _GIGGLING.but(tilt=-5, face="laugh"),
               1.25: _GIGGLING.but(y=10, stretch=0.99, tilt=4, lean=1, arms=(80, 20, 0), face="laugh"), 1.6: REST})

# A sofa is not as tall as a girl. Each part is put away at the depth where it would come out underneath.
_TUCKED_AWAY_AT = {"foot": 5, "shin": 5, "thigh": 5, "hand": 250, "forearm": 250, "arm": 250, "shoulder": 250,
                   "torso": 250, "lock_tip": 250}


def _add_ducking(skeleton, name, motion):
    clip = motion.add_to(skeleton, name)
    for slot in skeleton.slots:
        if depth := _TUCKED_AWAY_AT.get(slot.name.removesuffix("_l").removesuffix("_r")):
            clip.show(slot.name, lambda time: slot.shown if -motion.pose(time).y < depth else None)
    clip.scale("back_hair", lambda time: (1, 1 + 0.3 * min(0, motion.pose(time).y) / _DEPTH))


def add_peeping(skeleton):
    _add_ducking(skeleton, "hide_and_peep_animation_hide", _HIDE)
    _add_ducking(skeleton, "hide_and_peep_animation_show", _SHOW)
    _TEASE.add_to(skeleton, "hide_and_peep_animation_show_idle")
    _HIT.add_to(skeleton, "hide_and_peep_animation_show_hited")
