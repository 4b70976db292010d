"""The motions that several levels share. "Left" and "right" are as we see them."""

from .face import Expression
from .motion import REST, Motion

_BREATHE = Motion({0: REST, 0.5: REST.but(breath=1, tilt=0.8, arms=(28.5, -6, 3)), 1: REST})

_GLAD = REST.but(face="grin")


def _happy(face):
    """A wiggle from side to side, with her hands flicked out."""
    def wiggle(way):
        return REST.but(face=face, sway=9 * way, dip=6, lean=2.5 * way, tilt=4 * way, breath=1, hands="open",
                        arm_l=(38 - 5 * way, 16, 22), arm_r=(38 + 5 * way, 16, 22))
    return Motion({0: _GLAD, 0.28: wiggle(1), 0.66: wiggle(-1), 0.9: _GLAD.but(arms=(28, -4, 4), tilt=-0.8), 1: _GLAD})


_GLUM = REST.but(face="sad")
_SIGH = Motion({0: _GLUM, 0.2: _GLUM.but(breath=0.8),
                0.6: _GLUM.but(breath=-1.4, nod=-0.9, tilt=-4, gaze=(0, -0.8), arms=(19, -8, -6)), 1: _GLUM})


def _looks(name, way):
    looking = REST.but(turn=way, gaze=(way, 0), tilt=-4 * way, lean=-1.5 * way, sway=4 * way)
    watch = Motion({0: looking, 0.5: looking.but(breath=1, tilt=-5 * way, arms=(28.5, -6, 3)), 1: looking})
    # The eyes lead and the head follows.
    return {
        name: Motion({0: REST, 0.18: REST.but(gaze=(way, 0), turn=0.1 * way),
                      0.62: looking.but(tilt=-5.5 * way, turn=1.08 * way, breath=0.6), 1: looking}),
        f"{name}_Ideal": watch,
        f"{name}_Ideal_EB": watch.blinking(0.5),
        f"{name}_to_Normal": Motion({0: looking, 0.2: looking.but(gaze=(0, 0), turn=0.9 * way),
                                     0.68: REST.but(tilt=1.2 * way, turn=-0.06 * way, breath=0.6), 1: REST}),
    }


IDLE = {
    "Ideal": _BREATHE,
    "Ideal_EB": _BREATHE.blinking(0.45),
    "Ideal_Happy": _happy("happy"),
    "Ideal_Happy_EB": _happy("laugh"),
    **_looks("Look_Left", -1),
    **_looks("Look_Right", 1),
}
SAD = {"Ideal_Sad": _SIGH, "Ideal_Sad_EB": _SIGH.blinking(0.55)}

_CROUCH = REST.but(dip=55, stretch=0.94, arms=(40, -44, -10), nod=-0.4, hands="fist", face="grin")
_SPRING = REST.but(stretch=1.03, arms=(95, 20, 0), legs=(4, 0, -16), nod=0.5, hands="open", face="happy")
_TUCK = _SPRING.but(stretch=0.98, arms=(114, 10, 8), legs=(54, -80, 6), tilt=4, lean=-1)
_STAR = _SPRING.but(stretch=0.98, arms=(110, 4, 10), legs=(36, -6, -26), tilt=-4, lean=1)
_REACH_DOWN = _SPRING.but(stretch=1.02, arms=(98, 16, 10), legs=(3, -3, -4), nod=-0.3)
_LANDED = _CROUCH.but(arms=(48, 14, 12), hands="open", face=Expression("happy", "raised", "grin"))

# Off the bed at 0.26 s, down on it at 1.3 s with the thump, and standing again at 1.5 s.
_BOUNCE = Motion({0: REST, 0.05: _GLAD.but(dip=10), 0.16: _CROUCH, 0.28: _SPRING, 0.56: _TUCK, 0.9: _STAR,
                  1.28: _REACH_DOWN, 1.37: _LANDED.but(dip=44, arms=(60, 14, 12)), 1.5: REST}, flights=[(0.26, 1.3, 125)])


def _hop(top):
    return Motion({0: REST, 0.05: _GLAD.but(dip=10), 0.16: _CROUCH, 0.27: _SPRING.but(face=top.face), 0.47: top,
                   0.69: _REACH_DOWN, 0.79: _LANDED, 0.92: _GLAD.but(dip=6, arms=(28, -4, 0)), 1: REST},
                  flights=[(0.24, 0.71, 170)])


# A whole hop in one clip, to stand between idle ones.
HOPS = {"Jump_Cycle": _hop(_TUCK), "Jump_Cycle_EB": _hop(_STAR.but(face="laugh"))}


def add_clips(skeleton, motions, only=None):
    """Adds {name: Motion}, or `only` the names listed."""
    for name in only or motions:
        motions[name].add_to(skeleton, name)


def add_bounce(skeleton):
    """One long bounce, in three clips that play in a row."""
    _BOUNCE.add_to(skeleton, "Jump_Start", 0, 0.4)
    _BOUNCE.add_to(skeleton, "Jump_Cycle", 0.4, 1.1)
    _BOUNCE.blinking(0.75).add_to(skeleton, "Jump_Cycle_EB", 0.4, 1.1)
    _BOUNCE.add_to(skeleton, "Jump_to_Normal", 1.1, 1.5)
