"""The skeleton that every girl shares. "_l" and "_r" are left and right as we see them.

    root - body - hips - hip_l/r - thigh_l/r - shin_l/r - foot_l/r
                       - torso - shoulder_l/r - arm_l/r - forearm_l/r - hand_l/r
                               - head - back_hair, ornament, lock_root_l/r - lock_l/r - lock_tip_l/r
                                      - features - mouth, eyes - gaze

"body" stands on the ground and carries jumps and squashes. The left limbs hang from flipped bones,
so on either side a positive angle swings a limb outwards. Slots are named after what they show.
"""

from artkit import at
from artkit.skeleton import Skeleton

from . import body, face, hair

SIDES = (("l", -1), ("r", 1))
HEAD_CENTRE = 152  # Above the "head" bone, which is the top of the neck.
RESTING_ARM = (26, -8, 0)  # Shoulder, elbow and wrist in the setup pose.


def rig(girl, scale=1):
    """The whole girl without clips: about 950 tall, her mouth 600 above the root between her feet."""
    skeleton = Skeleton(scale)
    skeleton.bone("body", "root")
    skeleton.bone("hips", "body", 0, body.HIP[1])
    skeleton.bone("torso", "hips")
    skeleton.bone("head", "torso", *body.NECK)
    _add_head(skeleton, girl)
    for side, sign in SIDES:
        _add_leg(skeleton, girl, side, sign)
    skeleton.slot("torso", "torso", body.neck(girl) + body.torso(girl), behind="ears")
    for side, sign in SIDES:
        _add_arm(skeleton, girl, side, sign)
    skeleton.slot("collar", "torso", body.collar(girl), behind="ears")
    return skeleton


def head_rig(girl, scale=1):
    """Her head alone, with the root at the top of the neck. It plays the same motions."""
    skeleton = Skeleton(scale)
    skeleton.bone("head", "root")
    _add_head(skeleton, girl)
    return skeleton


def _add_leg(skeleton, girl, side, sign):
    skeleton.bone(f"hip_{side}", "hips", sign * body.HIP[0], flip=sign < 0)
    skeleton.bone(f"thigh_{side}", f"hip_{side}")
    skeleton.bone(f"shin_{side}", f"thigh_{side}", 0, -body.THIGH)
    skeleton.bone(f"foot_{side}", f"shin_{side}", 0, -body.SHIN)
    for name, piece in (("thigh", body.thigh), ("shin", body.shin), ("foot", body.slipper)):
        skeleton.slot(f"{name}_{side}", f"{name}_{side}", piece(girl), behind="ears")


def _add_arm(skeleton, girl, side, sign):
    shoulder, arm, forearm, hand = (f"{name}_{side}" for name in ("shoulder", "arm", "forearm", "hand"))
    skeleton.bone(shoulder, "torso", sign * body.SHOULDER[0], body.SHOULDER[1], flip=sign < 0)
    skeleton.bone(arm, shoulder, rotation=RESTING_ARM[0])
    skeleton.bone(forearm, arm, 0, -body.UPPER_ARM, RESTING_ARM[1])
    skeleton.bone(hand, forearm, 0, -body.FOREARM, RESTING_ARM[2])
    skeleton.slot(shoulder, shoulder, body.shoulder(girl), behind="torso")
    skeleton.slot(arm, arm, body.upper_arm(girl), behind="ears")
    skeleton.slot(hand, hand, {kind: body.hand(girl, kind) for kind in body.HANDS}, "relaxed")
    skeleton.slot(forearm, forearm, body.forearm(girl))


def _add_head(skeleton, girl):
    # Bones of the head are pinned by a point of the drawing, and their pictures shifted to suit.
    pins = {"head": (0, HEAD_CENTRE)}

    def bone(name, parent, pin=(0, 0)):
        pins[name] = pin
        skeleton.bone(name, parent, pin[0] - pins[parent][0], pins[parent][1] - pin[1])

    def slot(name, carrier, pieces, shown=None):
        x, y = pins[carrier]
        if isinstance(pieces, dict):
            skeleton.slot(name, carrier, {kind: at(-x, -y, piece) for kind, piece in pieces.items()}, shown)
        elif pieces:
            skeleton.slot(name, carrier, at(-x, -y, pieces))

    bone("back_hair", "head")
    bone("features", "head")
    bone("eyes", "features", (0, face.EYE[1] + 16))
    bone("gaze", "eyes")
    bone("mouth", "features", face.MOUTH)
    bone("ornament", "head", hair.ORNAMENT_PINS.get(girl.hairdo, (0, 0)))

    slot("back_hair", "back_hair", hair.back_hair(girl))
    if girl.hairdo in hair.LOCK_ROOTS:
        x, y = hair.LOCK_ROOTS[girl.hairdo]
        for side, sign in SIDES:
            root, lock, tip = (f"{name}_{side}" for name in ("lock_root", "lock", "lock_tip"))
            skeleton.bone(root, "head", sign * x, HEAD_CENTRE - y, flip=sign < 0)
            pins[root] = (x, y)
            bone(lock, root, (x, y))
            if girl.hairdo == "braids":
                bone(tip, lock, hair.BRAID_BEND)
                slot(tip, tip, hair.lock_tip(girl, "right"))
            slot(lock, lock, hair.lock(girl, "right"))
    slot("ears", "head", face.ears(girl))
    slot("face", "head", face.face_shape(girl) + hair.fringe_shadow(girl))
    slot("cheeks", "features", face.cheeks(girl) + face.nose(girl))
    slot("eye_whites", "eyes", face.eye_whites(girl))
    slot("pupils", "gaze", face.pupils(girl))
    slot("eyes", "eyes", {kind: face.lashes(girl) if kind == "open" else face.eyes(girl, kind) for kind in face.EYES}, "open")
    slot("mouth", "mouth", {kind: face.mouth(girl, kind) for kind in face.MOUTHS}, "smile")
    slot("brows", "features", {kind: face.brows(girl, kind) for kind in face.BROWS}, "calm")
    slot("fringe", "head", hair.fringe(girl))
    slot("ornament", "ornament", hair.ornament(girl))
