"""The girls as plain pictures, for portraits, buttons and backgrounds."""

from artkit import at, join, svg
from artkit.skeleton import bounds

from . import face, hair
from .motion import REST, Motion
from .rig import rig

POSES = {
    "standing": REST,
    "waving": REST.but(arm_r=(92, 42, 8), hand_r="open", tilt=5, lean=2, sway=5, face="grin"),
    "waving_left": REST.but(arm_l=(92, 42, 8), hand_l="open", tilt=-5, lean=-2, sway=-5, face="grin"),
    "cheering": REST.but(arms=(112, 12, 8), hands="open", nod=0.5, legs=(5, 0, -5), face="laugh"),
    "jumping": REST.but(arms=(112, 10, 8), hands="open", leg_l=(22, -8, -24), leg_r=(56, -92, 4), roll=-4, tilt=6,
                        face="happy"),
    "welcoming": REST.but(arms=(44, 24, 14), hands="open", tilt=-3, face="happy"),
    "hands_on_hips": REST.but(arms=(48, -88, -10), hands="fist", sway=8, lean=3, tilt=-6, face="wink"),
    "clapping": REST.but(arms=(14, -126, -46), tilt=4, face="laugh"),
    "shy": REST.but(arms=(4, -32, -8), tilt=-7, nod=-0.4, gaze=(-0.5, 0.4)),
    "pointing": REST.but(arm_r=(84, 16, 0), hand_r="point", turn=0.8, gaze=(1, 0), tilt=-3, face="grin"),
    "sleeping": REST.but(arms=(14, -70, -10), tilt=-8, face="asleep"),
}


def head(girl, expression="smile", gaze=(0, 0), back_hair=True):
    """Her head about its middle, some 430 wide (550 with puffs). `expression` is a name or an Expression."""
    look = face.EXPRESSIONS[expression] if isinstance(expression, str) else expression
    return join(back_hair and hair.behind_face(girl), face.ears(girl), face.face_shape(girl), hair.fringe_shadow(girl),
                face.cheeks(girl), face.nose(girl), face.eyes(girl, look.eyes, gaze=gaze), face.mouth(girl, look.mouth),
                face.brows(girl, look.brows), hair.fringe(girl), hair.ornament(girl))


def still(girl, pose="standing", **changes):
    """The whole girl, about 950 tall, standing on the origin. `pose` is a name or a Pose; `changes` go to its but()."""
    pose = (POSES[pose] if isinstance(pose, str) else pose).but(**changes)
    skeleton = rig(girl)
    Motion({0: pose, 0.02: pose}).add_to(skeleton, "still")
    return skeleton.posed("still")


def fitted(piece, width, height, margin=2):
    """A whole picture with the piece in its middle, as large as will fit."""
    left, top, right, bottom = bounds(piece)
    scale = min((width - 2 * margin) / (right - left), (height - 2 * margin) / (bottom - top))
    return svg(width, height, at(-(left + right) / 2, -(top + bottom) / 2, piece), centred=True, scale=scale)
