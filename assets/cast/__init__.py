"""The four girls: one set of parts and one rig for every scene.

Who: BOB, BRAIDS, BLOND and PUFFS. GIRLS, DRESS_UP_GIRLS and JUMPING_GIRLS map the number in a file
name to the girl.

Pictures are pieces of the drawing kit, at the size of the rig (950 tall); scale them with at():

    at(200, 700, still(BOB, "waving", face="laugh"), scale=0.4)   # POSES; her feet are on the origin
    Picture("portrait.png", fitted(head(PUFFS, "wink"), 160, 140))  # EXPRESSIONS

Single parts are in cast.face and cast.hair (all about the middle of the head) and cast.body (each
about its joint): face.eye_whites(girl, "left"), face.mouth(girl, "oh"), hair.fringe(girl), body.hand(girl).

Skeletons: rig() and head_rig() return an artkit.skeleton.Skeleton to add to; rig.py lists its bones.

    girl = rig(GIRLS[2])
    add_clips(girl, IDLE | SAD)                     # or only=("Ideal", "Ideal_EB")
    girl.slot("spoon", "hand_r", spoon, behind="hand_r")
    girl.remove("foot_l", "foot_r")
    wave = Motion({0: REST, 0.4: POSES["waving"], 0.6: POSES["waving"].but(tilt=-3), 1: REST}, blinks=[0.5])
    wave.add_to(girl, "Wave").fade("spoon", {0: 1, 0.2: 0})
    yield from girl.recipes("waving_girl", shown_at=0.4)
    girl.posed("Wave", 0.5), girl.point("mouth", "Wave", 0.5)     # a preview; where her mouth is

cast.motion.Pose lists what a pose can say. A motion that starts and ends on REST chains with the idle
clips. More clips for the "Bouncing_View_girls" go in cast.skeletons.bouncing_girl().
"""

from . import body, face, hair
from .clips import HOPS, IDLE, SAD, add_bounce, add_clips
from .face import EXPRESSIONS, Expression
from .girls import BLOND, BOB, BRAIDS, DRESS_UP_GIRLS, GIRLS, JUMPING_GIRLS, PUFFS, Girl
from .motion import REST, Motion, Pose
from .rig import head_rig, rig
from .stills import POSES, fitted, head, still
