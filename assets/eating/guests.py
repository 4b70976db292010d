"""The four girls at the table."""

from artkit import *
from cast import GIRLS, IDLE, REST, SAD, Expression, Motion, add_clips, face, rig

# Three of them sit shoulder to shoulder, so all are a little smaller, and raised to keep their mouths in place.
SIZE = 0.9
MOUTH_HEIGHT = 600
TEAR_START = (face.EYE[0] + 34, face.EYE[1] + 44)


def _eating():
    """Wide open while the bite goes in, then chewing with a hand on her tummy."""
    hungry = REST.but(face="hungry", nod=0.4, breath=1, arms=(44, 24, 14), hands="open")

    def chew(side):
        return REST.but(face=Expression("happy", mouth="chew" if side > 0 else "chew_other"), tilt=3 * side,
                        nod=-0.3 * side, arm_l=(16, -100 + 10 * side, -20))
    return Motion({0: REST.but(face="hungry"), 0.25: hungry, 0.45: chew(1), 0.62: chew(-1), 0.79: chew(1),
                   0.96: chew(-1), 1.13: chew(1), 1.3: REST.but(face="grin")})


def _refusing():
    """Eyes and lips shut, hands up, shaking her head."""
    def shake(side):
        return REST.but(face="pout", turn=1.2 * side, tilt=-5 * side, nod=0.3, hands="open",
                        arms=(34, 118 + 12 * side, 10))
    return Motion({0: REST.but(face="pout"), 0.22: shake(1), 0.46: shake(-1), 0.7: shake(1), 0.94: shake(-1), 1.3: REST})


def guest(girl):
    skeleton = rig(girl, SIZE)
    skeleton.bones["body"].y = MOUTH_HEIGHT / SIZE - MOUTH_HEIGHT
    skeleton.bone("tear", "features", TEAR_START[0], -TEAR_START[1])
    skeleton.slot("tear", "tear", shape(drop(0, 0, 19), SKY, width=4, shine=4), opacity=0)
    add_clips(skeleton, IDLE | {"Eat_EB": _eating(), "No_to_Food": _refusing()})
    for name, motion in SAD.items():
        sigh = motion.add_to(skeleton, name)
        sigh.move("tear", {0: (0, 0), 1: (-6, -56)})
        sigh.fade("tear", {0: 0, 0.2: 1, 0.8: 1, 1: 0})
    return skeleton


def assets():
    for number, girl in GIRLS.items():
        yield from guest(girl).recipes(f"Eattingview_girls_{number}_S", shown_at=0.4)
