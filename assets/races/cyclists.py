"""The girls on their bicycles, riding to the right. Points are in design units from the ground, y up.

The game pins the head 15 ahead of the bone "Body" and 80 above it, and takes that bone to rest at 80 degrees.
"""

import cmath
import math

from artkit import *
from artkit import props
from artkit.skeleton import Skeleton
from cast import GIRLS, REST, Motion, body, head_rig

SIZE = 0.3  # Of the cast's parts.
WHEEL_RADIUS = 43
REAR_HUB, FRONT_HUB, CRANK = complex(-20, 43), complex(122, 43), complex(42, 40)
CRANK_LENGTH = 11
ANKLE = complex(-5, 18)  # From the pedal.
HIP = complex(24, 101)
BODY, BODY_ANGLE = HIP + complex(2, 9), 80
SHOULDERS = {"near": complex(25, 168), "far": complex(52, 166)}
GRIPS = {"near": complex(72, 138), "far": complex(96, 147)}

RIDE_TIME, WHEEL_TURNS, PEDAL_TURNS = 2.4, 4, 3
PAINT = {"bob": "#4fb8f5", "braids": CHERRY, "long": ORANGE, "puffs": "#35c4a8"}
TYRE = "#54408a"


def _xy(point):
    return point.real, point.imag


def _drawn(point):
    return point.real, -point.imag


def _small(*parts):
    return at(0, 0, parts, scale=SIZE)


def wheel(paint):
    spokes = "".join(polyline([polar(0, 0, 34, angle), polar(0, 0, 34, angle + 180)]) for angle in range(0, 180, 30))
    beads = (shape(circle(*polar(0, 0, 22, angle), 4.5), colour, width=1.2)
             for angle, colour in ((0, PINK), (120, BUTTER), (240, SKY)))
    return join(line(spokes, WHITE, 1.8), beads, tube(circle(0, 0, WHEEL_RADIUS - 6), TYRE, 8, 2),
                line(circle(0, 0, WHEEL_RADIUS - 11), WHITE, 3.5), shape(circle(0, 0, 7), paint, width=2))


def frame(paint):
    rear, front, crank = map(_drawn, (REAR_HUB, FRONT_HUB, CRANK))
    seat, neck = (22, -80), (104, -106)
    tubes = (polyline([rear, seat, crank, rear]) + polyline([neck, front])
             + "M42 -40Q80 -50 106 -96M27 -70Q70 -62 104 -104")
    basket = at(134, -122, at(1, 4, props.teddy(), scale=0.46),
                shape(polygon([(-25, -12), (25, -12), (19, 22), (-19, 22)], 6), WOOD, pattern=gingham(COCOA, 10, 0.25),
                      width=2),
                shape(box(0, -12, 54, 7, 3), lighter(WOOD), width=2), at(0, 6, props.flower(WHITE, 9)))
    return join(tube(arc(*rear, 48, 195, 320) + arc(*front, 48, 205, 305), lighter(paint, 0.45), 4, 2),
                tube(polyline([seat, (19, -92)]) + "M104 -106L98 -134Q96 -146 96 -147M98 -134Q90 -142 72 -138", SILVER,
                     5, 2),
                tube(tubes, paint, 7, 2),
                shape(circle(*crank, 13), SILVER, width=2), shape(box(17, -88, 44, 12, 6), TYRE, width=2), basket)


def _reach(start, goal, upper, lower, bend):
    """The angles of a limb's two bones, which hang straight down at 0. `bend` is 1 for a knee, -1 for an elbow."""
    span = min(abs(goal - start), upper + lower)
    first, last = (math.degrees(math.acos(min(1, (near ** 2 + span ** 2 - far ** 2) / (2 * near * span))))
                   for near, far in ((upper, lower), (lower, upper)))
    return math.degrees(cmath.phase((goal - start) * 1j)) + bend * first, -bend * (first + last)


def _bob(time):
    """She rises a little with each push of a foot."""
    return complex(0, 1.6 * (1 - math.cos(2 * math.tau * PEDAL_TURNS * time / RIDE_TIME)))


def _angles(time):
    """{bone: its angle} at that time of the ride."""
    turn = -360 * PEDAL_TURNS * time / RIDE_TIME
    spin = -360 * WHEEL_TURNS * time / RIDE_TIME
    angles = {"rear_wheel": spin, "front_wheel": spin, "Body": BODY_ANGLE + 1.5 * math.sin(math.radians(turn))}
    for side, crank in (("near", turn), ("far", turn + 180)):
        pedal = CRANK + cmath.rect(CRANK_LENGTH, math.radians(crank))
        hip, knee = _reach(HIP, pedal + ANKLE, body.THIGH * SIZE, body.SHIN * SIZE, 1)
        shoulder, elbow = _reach(SHOULDERS[side] + _bob(time), GRIPS[side], body.UPPER_ARM * SIZE,
                                 (body.FOREARM + 22) * SIZE, -1)
        angles |= {f"crank_{side}": crank, f"thigh_{side}": hip, f"shin_{side}": knee, f"foot_{side}": -hip - knee,
                   f"arm_{side}": shoulder, f"forearm_{side}": elbow}
    return angles


def torso(girl):
    """Seen half from the side, and lying along the bone "Body"."""
    # A head that is drawn behind the body would have its chin covered by a neck.
    neck = girl.hairdo != "long" and body.neck(girl)
    nape = girl.hairdo == "bob" and turned(-12, 0, -296, flat(box(-16, -296, 270, 78, 20), mix(girl.hair, INK, 0.6)))
    return at(-6, 0, at(0, 0, nape, neck, body.torso(girl), body.collar(girl), scale=(SIZE * 0.8, SIZE)), rotate=90)


def rider(girl):
    paint, resting = PAINT[girl.hairdo], _angles(0)
    skeleton = Skeleton()

    def part(name, parent, point, *pieces):
        skeleton.bone(name, parent, *_xy(point), rotation=resting.get(name, 0))
        skeleton.slot(name, name, join(pieces))

    def leg(side):
        part(f"crank_{side}", "root", CRANK, tube(f"M0 0H{CRANK_LENGTH}", SILVER, 4, 1.5))
        part(f"thigh_{side}", "root", HIP, _small(body.thigh(girl)))
        part(f"shin_{side}", f"thigh_{side}", -1j * body.THIGH * SIZE, _small(body.shin(girl)))
        part(f"foot_{side}", f"shin_{side}", -1j * body.SHIN * SIZE,
             shape(box(*_drawn(-ANKLE - 1j), 22, 6, 3), BUTTER, width=1.5), _small(body.slipper(girl)))

    def arm(side):
        part(f"arm_{side}", "shoulders", SHOULDERS[side], _small(body.shoulder(girl), body.upper_arm(girl)))
        part(f"forearm_{side}", f"arm_{side}", -1j * body.UPPER_ARM * SIZE,
             _small(at(0, body.FOREARM, body.hand(girl, "fist")), body.forearm(girl)))

    skeleton.bone("shoulders", "root")
    part("shadow", "root", 0j, ground_shadow(51, -1, 112, 9))
    leg("far")
    part("rear_wheel", "root", REAR_HUB, wheel(paint))
    part("front_wheel", "root", FRONT_HUB, wheel(paint))
    part("frame", "root", 0j, frame(paint))
    arm("far")
    leg("near")
    part("Body", "root", BODY, torso(girl))
    arm("near")

    ride = skeleton.clip("Cycling_EB", RIDE_TIME)
    for bone in resting:
        ride.rotate(bone, lambda time: _angles(time)[bone] - resting[bone])
    for bone in ("Body", "shoulders"):
        ride.move(bone, lambda time: _xy(_bob(time)))
    return skeleton


_AHEAD = REST.but(turn=1.1, gaze=(1, 0), tilt=-2)


def _nodding(pose, swing):
    return Motion({0: pose, 0.25: pose.but(tilt=pose.tilt + swing, nod=pose.nod + 0.2),
                   0.75: pose.but(tilt=pose.tilt - swing, nod=pose.nod - 0.2), 1: pose})


_CALM = _nodding(_AHEAD, 1.5)
_GLUM = _nodding(_AHEAD.but(face="sad", nod=-0.5), 1)
LOOKS = {
    "Cycling": _CALM,
    "Cycling_EB": _CALM.blinking(0.5),
    "Cycling_Happy": _nodding(_AHEAD.but(face="happy", turn=0.6, gaze=(0, 0)), 4),
    "Cycling_Happy_EB": _nodding(_AHEAD.but(face="laugh", turn=0.6), 4),
    "Cycling_Sad": _GLUM,
    "Cycling_Sad_EB": _GLUM.blinking(0.5),
    "Happy_Win": _nodding(REST.but(face="laugh", nod=0.5), 8),
    "Sad_Loos": _nodding(REST.but(face="sad", nod=-0.9, gaze=(0, -0.8), tilt=-4), 2).blinking(0.6),
}


def rider_head(girl):
    skeleton = head_rig(girl, SIZE)
    if girl.hairdo == "bob":
        # This head is drawn over the body, so her hair leaves a gap for her collar.
        pictures = skeleton.find("back_hair").pictures
        pictures["back_hair"] = clip("M-300 -300H300V300H70V40Q-10 -30 -92 40V300H-300z", pictures["back_hair"])
    for name, motion in LOOKS.items():
        motion.add_to(skeleton, name)
    return skeleton


def assets():
    for number, girl in GIRLS.items():
        yield from rider(girl).recipes(f"Girl_{number}_Cycle_Body")
        yield from rider_head(girl).recipes(f"Girl_{number}_Cycle_Head")
