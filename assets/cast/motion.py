"""Animating a girl from pose to pose. Knees, blinks and the swing of hair and hands follow by themselves."""

import functools
import math
from dataclasses import dataclass, fields, replace

from artkit.skeleton import SAMPLES_PER_SECOND

from . import body
from .face import EXPRESSIONS, GAZE_REACH, Expression
from .rig import HEAD_CENTRE, RESTING_ARM, SIDES


@dataclass(frozen=True)
class Pose:
    """How a girl stands. Angles are counter-clockwise, except in limbs, where positive is outwards."""

    x: float = 0        # The whole girl, moved and turned about the point between her feet.
    y: float = 0
    roll: float = 0
    stretch: float = 1  # Below 1 squashes her.
    sway: float = 0     # Hips sideways, feet planted.
    dip: float = 0      # Crouch, feet planted; up to about 90.
    lean: float = 0     # Torso.
    breath: float = 0   # 1 lifts the shoulders and head a little, -1 slumps them.
    tilt: float = 0     # Head.
    turn: float = 0     # Face to our right (1) or left (-1).
    nod: float = 0      # Face up (1) or down (-1).
    gaze: tuple = (0, 0)
    arm_l: tuple = RESTING_ARM  # Shoulder (0 hangs, 90 is level), elbow, wrist.
    arm_r: tuple = RESTING_ARM
    leg_l: tuple = (0, 0, 0)    # Hip, knee and ankle, added to what keeps the foot planted.
    leg_r: tuple = (0, 0, 0)
    hand_l: str = "relaxed"
    hand_r: str = "relaxed"
    face: str | Expression = "smile"

    def but(self, **changes):
        """This pose with changes. `arms`, `legs` and `hands` set both sides."""
        for limb in ("arm", "leg", "hand"):
            if limb + "s" in changes:
                both = changes.pop(limb + "s")
                changes = {f"{limb}_l": both, f"{limb}_r": both, **changes}
        return replace(self, **changes)


REST = Pose()

_SWITCHED = ("hand_l", "hand_r", "face")
_LIDS_MOVE, _LIDS_STAY = 0.05, 0.1
_KNEE_SHARE = 0.4  # Knees seen from the front bow out absurdly, so the top slides down for the rest of a crouch.
_HAIR_FREQUENCY, _HAIR_DAMPING, _HAIR_SETTLES_IN = 15, 0.3, 0.25


def _flowing(times, values, time):
    """A curve through the keys that never overshoots them, and is at rest at both ends."""
    def slope(i):
        if i in (0, len(times) - 1):
            return 0
        before, after = ((values[j + 1] - values[j]) / (times[j + 1] - times[j]) for j in (i - 1, i))
        return 2 * before * after / (before + after) if before * after > 0 else 0

    for i, (start, end) in enumerate(zip(times, times[1:])):
        if time <= end:
            t = max(0, time - start) / (end - start)
            return (values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
                    + (end - start) * t * (1 - t) * (slope(i) * (1 - t) - slope(i + 1) * t))
    return values[-1]


def _limited(value, limit):
    return limit * math.tanh(value / limit)


def _planted_leg(out, down):
    """Hip and knee angles that put the ankle that far out and down from the hip."""
    reach = min(math.hypot(out, down), body.THIGH + body.SHIN)
    hip, ankle = (math.degrees(math.acos(min(1, (near ** 2 + reach ** 2 - far ** 2) / (2 * near * reach))))
                  for near, far in ((body.THIGH, body.SHIN), (body.SHIN, body.THIGH)))
    return math.degrees(math.atan2(out, down)) + hip, -hip - ankle


class Motion:
    """Poses by time, from 0 to the end. A face or a hand changes at its key; everything else flows.

    blinks   the times at which she blinks
    flights  (take-off, landing, height) of each leap
    """

    def __init__(self, poses, blinks=(), flights=()):
        self.poses, self.blinks, self.flights = dict(sorted(poses.items())), blinks, flights
        self.duration = max(poses)
        self.pose = functools.cache(self._pose)
        self._bones = functools.cache(self._bones)

    def blinking(self, *times):
        return Motion(self.poses, times, self.flights)

    def add_to(self, skeleton, name, start=0, end=None):
        """Makes a clip of this motion, or of a stretch of it, and returns it for further keys.

        Bones and slots that the skeleton lacks are passed over.
        """
        clip = skeleton.clip(name, (self.duration if end is None else end) - start)
        for bone, channel in self._bones(0):
            if bone in skeleton.bones:
                getattr(clip, channel)(bone, lambda time: self._bones(start + time)[bone, channel])
        for slot in skeleton.slots:
            if slot.name in self._shown(0):
                clip.show(slot.name, lambda time: self._shown(start + time)[slot.name])
        return clip

    def _pose(self, time):
        times, poses = list(self.poses), list(self.poses.values())
        latest = self.poses[max(key for key in times if key <= max(0, time) + 1e-6)]
        blended = {}
        for name in (field.name for field in fields(Pose) if field.name not in _SWITCHED):
            values = [getattr(pose, name) for pose in poses]
            blended[name] = (tuple(_flowing(times, part, time) for part in zip(*values))
                             if isinstance(values[0], tuple) else _flowing(times, values, time))
        for start, end, height in self.flights:
            if start < time < end:
                blended["y"] += 4 * height * (time - start) * (end - time) / (end - start) ** 2
        return replace(latest, **blended)

    def _expression(self, time):
        face = self.pose(time).face
        return EXPRESSIONS[face] if isinstance(face, str) else face

    def _lids(self, time):
        """0 for open eyes, up to 1 for shut."""
        return max([0] + [min(1, (_LIDS_MOVE + _LIDS_STAY / 2 - abs(time - blink)) / _LIDS_MOVE) for blink in self.blinks])

    def _shown(self, time):
        pose, expression = self.pose(time), self._expression(time)
        eyes = "closed" if expression.eyes == "open" and self._lids(time) == 1 else expression.eyes
        return {"eyes": eyes, "brows": expression.brows, "mouth": expression.mouth,
                "eye_whites": "eye_whites" if eyes == "open" else None, "pupils": "pupils" if eyes == "open" else None,
                "hand_l": pose.hand_l, "hand_r": pose.hand_r}

    @functools.cached_property
    def _trail(self):
        """Step by step, how far a weight on a spring trails behind her head, as x + iy."""
        def head(time):
            pose = self.pose(time)
            swing = (pose.roll * 700 + pose.lean * 450 + pose.tilt * 2 * HEAD_CENTRE) * math.pi / 180
            return complex(pose.x + pose.sway + 20 * pose.turn - swing,
                           pose.y - pose.dip + 700 * (pose.stretch - 1) + 8 * pose.breath)

        weight, speed, trail = head(0), 0, []
        for step in range(round(self.duration * SAMPLES_PER_SECOND) + 1):
            lag = weight - head(step / SAMPLES_PER_SECOND)
            trail.append(lag)
            speed -= (_HAIR_FREQUENCY * lag + 2 * _HAIR_DAMPING * speed) * _HAIR_FREQUENCY / SAMPLES_PER_SECOND
            weight += speed / SAMPLES_PER_SECOND
        return trail

    def _hair_lag(self, time, delay=0):
        # It dies away towards the end, so that the next clip starts where this one stops.
        left = min(1, max(0, self.duration - time) / _HAIR_SETTLES_IN)
        step = min(max(0, round((time - delay) * SAMPLES_PER_SECOND)), len(self._trail) - 1)
        return self._trail[step] * left * left * (3 - 2 * left)

    def _bones(self, time):
        """{(bone, the Clip method that keys it): value}."""
        pose = self.pose(time)
        lag, late_lag = self._hair_lag(time), self._hair_lag(time, 0.07)
        slant = pose.roll + pose.lean + pose.tilt
        drop = pose.dip * _KNEE_SHARE
        is_open = self._shown(time)["eyes"] == "open"
        keys = {
            ("body", "move"): (pose.x, pose.y),
            ("body", "rotate"): pose.roll,
            ("body", "scale"): (pose.stretch ** -0.7, pose.stretch),
            ("hips", "move"): (pose.sway, -drop),
            ("torso", "move"): (0, drop - pose.dip + 3 * pose.breath),
            ("torso", "rotate"): pose.lean,
            ("head", "move"): (5 * pose.turn, 4 * pose.breath + 4 * pose.nod),
            ("head", "rotate"): pose.tilt,
            ("features", "move"): (19 * pose.turn, 10 * pose.nod),
            ("features", "scale"): (1 - 0.05 * abs(pose.turn), 1),
            ("eyes", "scale"): (1, 1 - 0.6 * self._lids(time) if is_open else 1),
            ("gaze", "move"): (pose.gaze[0] * GAZE_REACH[0], pose.gaze[1] * GAZE_REACH[1]),
            ("back_hair", "move"): (-7 * pose.turn, 0),
            ("back_hair", "rotate"): _limited(0.16 * lag.real - 0.45 * slant, 9),
            ("back_hair", "scale"): (1 + _limited(0.002 * lag.imag, 0.1), 1 - _limited(0.003 * lag.imag, 0.14)),
        }
        for side, sign in SIDES:
            arm, leg = getattr(pose, f"arm_{side}"), getattr(pose, f"leg_{side}")
            swing = getattr(self.pose(time + 0.01), f"arm_{side}")[0] - getattr(self.pose(time - 0.01), f"arm_{side}")[0]
            drag = _limited(2 * swing, 18) if 0 < time < self.duration - 1e-6 else 0
            hip, knee = _planted_leg(-sign * pose.sway, body.THIGH + body.SHIN - drop)
            keys.update({
                (f"shoulder_{side}", "move"): (0, 4 * pose.breath),
                (f"arm_{side}", "rotate"): arm[0] - RESTING_ARM[0],
                (f"forearm_{side}", "rotate"): arm[1] - RESTING_ARM[1] - drag,
                (f"hand_{side}", "rotate"): arm[2] - RESTING_ARM[2] - drag,
                (f"thigh_{side}", "rotate"): hip + leg[0],
                (f"shin_{side}", "rotate"): knee + leg[1],
                (f"foot_{side}", "rotate"): leg[2] - hip - knee,
                (f"lock_{side}", "rotate"): _limited(sign * (0.3 * lag.real - 0.6 * slant) + 0.4 * lag.imag, 24),
                (f"lock_tip_{side}", "rotate"): _limited(sign * 0.5 * late_lag.real + 0.6 * late_lag.imag, 32),
            })
        return keys
