"""Builds skeletons: NAME.json, NAME.atlas and the page of pictures that goes with them.

    cat = Skeleton()
    cat.bone("body", "root", 0, 40)
    cat.bone("tail", "body", 50, 10)
    cat.slot("tail", "tail", tube("M0 0q40 0 40 -60", ORANGE))
    cat.slot("face", "body", {"awake": awake, "asleep": asleep}, shown="awake")
    cat.clip("Doze", 1).rotate("tail", {0: 0, 0.4: (25, "out"), 1: 0}).show("face", {0.3: "asleep"})
    yield from cat.recipes("cat", shown_at=0.5)
    preview = svg(300, 300, at(150, 280, cat.posed("Doze", 0.5)))

Bones and keys have y up and angles counter-clockwise, as in the file. Pictures are ordinary pieces
of the drawing kit (y down) with their origin on the bone, and are measured for you.

Keys are {time: value} or {time: (value, ease)}, eased "inOut" unless said; or a function of time,
which is sampled and thinned to the keys that matter.
"""

import functools
import json
import math
import re
from dataclasses import dataclass, field
from xml.etree import ElementTree

from bake.recipes import Picture, Text

from .draw import at, clip, fade, join, svg
from .paths import rect

OVERSAMPLING = 1.3  # Page pixels to a design unit on screen: crisp when turned, and no shimmer.
PADDING = 2
LARGEST_PAGE = 2048
SAMPLES_PER_SECOND = 60

EASES = {
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inOut": lambda t: t * t * (3 - 2 * t),
}

# Each kind of timeline: its fields in the file, its resting value, and the error that thinning may leave.
_CHANNELS = {
    "rotate": (("angle",), (0,), 0.15),
    "translate": (("x", "y"), (0, 0), 0.25),
    "scale": (("x", "y"), (1, 1), 0.002),
    "opacity": (("value",), (1,), 0.01),
}


# Affine transforms, as SVG's (a, b, c, d, e, f)

_IDENTITY = (1, 0, 0, 1, 0, 0)


def _placement(x=0, y=0, degrees=0, scale_x=1, scale_y=1):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y


def _apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def _compose(m, n):
    return (m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3], *_apply(m, n[4], n[5]))


# Measuring pictures

_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?"
_ARGUMENT_COUNTS = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7)
_CURVE_STEPS = 16
_FILTER_REACH = 16


def _numbers(text):
    return [float(number) for number in re.findall(_NUMBER, text)]


def _transform(text):
    result = _IDENTITY
    for name, arguments in re.findall(r"(\w+)\(([^)]*)\)", text):
        values = _numbers(arguments)
        if name == "translate":
            step = _placement(*values)
        elif name == "scale":
            step = _placement(scale_x=values[0], scale_y=values[-1])
        elif name == "rotate":
            x, y = values[1:] or (0, 0)
            step = _compose(_placement(x, y, values[0]), _placement(-x, -y))
        elif name == "matrix":
            step = values
        else:
            raise ValueError(f"cannot measure {name}(): give the picture a box with Boxed")
        result = _compose(result, step)
    return result


def _bezier(controls):
    for step in range(_CURVE_STEPS + 1):
        points = controls
        while len(points) > 1:
            points = [a + (b - a) * step / _CURVE_STEPS for a, b in zip(points, points[1:])]
        yield points[0]


def _arc(start, end, rx, ry, degrees, large, sweep):
    if start == end or not rx or not ry:
        return [end]
    turn = complex(*_placement(degrees=degrees)[:2])
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)  # From here on the ellipse is a circle.
    radius = max(1, abs(half))
    centre = half / abs(half) * math.sqrt(radius ** 2 - abs(half) ** 2) * (1j if large == sweep else -1j)
    first, last = (math.atan2(point.imag, point.real) for point in (half - centre, -half - centre))
    span = (last - first) % math.tau if sweep else -((first - last) % math.tau)
    angles = (first + span * step / (2 * _CURVE_STEPS) for step in range(2 * _CURVE_STEPS + 1))
    return [(start + end) / 2 + turn * complex((centre.real + radius * math.cos(angle)) * rx,
                                               (centre.imag + radius * math.sin(angle)) * ry) for angle in angles]


def _path_points(data):
    """Points along path data, as complex numbers."""
    here = start = control = 0j
    for letter, arguments in re.findall(r"([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)", data):
        command, values = letter.upper(), _numbers(arguments)
        if command == "Z":
            here = control = start
            continue
        count = _ARGUMENT_COUNTS[command]
        for index in range(0, len(values), count):
            group = values[index:index + count]
            origin = here if letter.islower() else 0j
            if command == "H":
                points = [complex(origin.real + group[0], here.imag)]
            elif command == "V":
                points = [complex(here.real, origin.imag + group[0])]
            elif command == "A":
                points = [origin + complex(*group[5:])]
                yield from _arc(here, points[0], *group[:5])
            else:
                points = [origin + complex(x, y) for x, y in zip(group[::2], group[1::2])]
            if command in "ST":
                points.insert(0, 2 * here - control)
            yield from _bezier([here, *points]) if len(points) > 1 else points
            here, control = points[-1], points[-2:][0]
            if command == "M" and index == 0:
                start = here


def _union(boxes):
    boxes = [box for box in boxes if box]
    return tuple(pick(side) for pick, side in zip((min, min, max, max), zip(*boxes))) if boxes else None


def _grown(box, margin):
    return box and (box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin)


def _measure(element, transform, clips):
    transform = _compose(transform, _transform(element.get("transform", "")))
    zoom = max(math.hypot(*transform[:2]), math.hypot(*transform[2:4]))
    tag = element.tag.rpartition("}")[2]
    if tag == "defs":
        return None
    if tag == "path":
        points = (_apply(transform, point.real, point.imag) for point in _path_points(element.get("d")))
        box = _grown(_union(point * 2 for point in points), zoom * float(element.get("stroke-width", 0)) / 2)
    elif tag in ("svg", "g", "clipPath"):
        box = _union(_measure(child, transform, clips) for child in element)
    else:
        raise ValueError(f"cannot measure <{tag}>: give the picture a box with Boxed")
    if box and element.get("clip-path"):
        limit = _measure(clips[element.get("clip-path")], transform, clips)
        box = (*map(max, box[:2], limit[:2]), *map(min, box[2:], limit[2:]))
        box = box if box[0] < box[2] and box[1] < box[3] else None
    return _grown(box, zoom * _FILTER_REACH) if element.get("filter") else box


@dataclass(frozen=True)
class Boxed:
    """A picture with its (left, top, right, bottom) given: for lettering, a wide blur or a set hit box."""

    piece: str
    box: tuple


@functools.cache
def bounds(piece):
    """(left, top, right, bottom) of what a piece draws."""
    document = ElementTree.fromstring(svg(1, 1, piece))
    clips = {f"url(#{element.get('id')})": element for element in document.findall(".//{*}clipPath")}
    box = _measure(document, _IDENTITY, clips)
    if not box:
        raise ValueError("the picture is empty")
    return box


# Clips

def _thinned(samples, tolerance):
    """The fewest of the (time, values) samples that straight lines can join within the tolerance."""
    (start, first), (end, last) = samples[0], samples[-1]
    errors = [max(abs(a + (b - a) * (time - start) / (end - start) - value) for a, b, value in zip(first, last, values))
              for time, values in samples]
    worst = errors.index(max(errors))
    if errors[worst] <= tolerance:
        return [samples[0], samples[-1]]
    return _thinned(samples[:worst + 1], tolerance) + _thinned(samples[worst:], tolerance)[1:]


class Clip:
    """One animation. Each method sets one timeline and returns the clip, so that calls chain."""

    def __init__(self, duration):
        self.duration = duration
        self.timelines = {}  # (bone or slot, channel): [(time, values, ease)]
        self.switches = {}   # slot: [(time, attachment)]

    def rotate(self, bone, keys):
        """Degrees added to the setup pose."""
        return self._key(bone, "rotate", keys)

    def move(self, bone, keys):
        """(x, y) added to the setup pose."""
        return self._key(bone, "translate", keys)

    def scale(self, bone, keys):
        """A factor, or one each for x and y."""
        return self._key(bone, "scale", keys)

    def fade(self, slot, keys):
        return self._key(slot, "opacity", keys)

    def show(self, slot, keys):
        """Attachment names, None for none."""
        changes = []
        for time, name in self._sampled(keys) if callable(keys) else sorted(keys.items()):
            if not changes or changes[-1][1] != name:
                changes.append((time, name))
        self.switches[slot] = changes
        return self

    def value(self, target, channel, time):
        """A timeline's numbers at that time, or None when it is not keyed."""
        keys = self.timelines.get((target, channel))
        if not keys:
            return None
        if time <= keys[0][0]:
            return keys[0][1]
        for (start, first, ease), (end, last, _) in zip(keys, keys[1:]):
            if time < end:
                amount = EASES[ease]((time - start) / (end - start))
                return tuple(a + (b - a) * amount for a, b in zip(first, last))
        return keys[-1][1]

    def _sampled(self, function):
        count = max(1, round(self.duration * SAMPLES_PER_SECOND))
        return [(time, function(time)) for time in (self.duration * index / count for index in range(count + 1))]

    def _key(self, target, channel, keys):
        fields, resting, tolerance = _CHANNELS[channel]

        def numbers(value):
            return tuple(value) if isinstance(value, (tuple, list)) else (value,) * len(fields)

        if callable(keys):
            samples = _thinned([(time, numbers(value)) for time, value in self._sampled(keys)], tolerance)
            moves = channel == "opacity" or any(math.dist(values, resting) > tolerance for _, values in samples)
            timeline = [(time, values, "linear") for time, values in samples] if moves else []
        else:
            timeline = []
            for time, key in sorted(keys.items()):
                value, ease = key if isinstance(key, tuple) and isinstance(key[-1], str) else (key, "inOut")
                if ease not in EASES:
                    raise ValueError(f"no such ease: {ease}")
                timeline.append((time, numbers(value), ease))
        self.timelines[target, channel] = timeline
        return self

    def _data(self):
        data = {"duration": round(self.duration, 4), "bones": {}, "slots": {}}
        for (target, channel), keys in self.timelines.items():
            if keys:
                data["slots" if channel == "opacity" else "bones"].setdefault(target, {})[channel] = [
                    {"time": round(time, 4), **_rounded(zip(_CHANNELS[channel][0], values)),
                     **({} if ease == "linear" else {"ease": ease})} for time, values, ease in keys]
        for slot, changes in self.switches.items():
            data["slots"].setdefault(slot, {})["attachment"] = [
                {"time": round(time, 4), "name": name} for time, name in changes]
        return data


def _rounded(pairs):
    return {name: round(value, 3) + 0 for name, value in pairs}


# Skeletons

@dataclass
class Bone:
    parent: str | None = None
    x: float = 0
    y: float = 0
    rotation: float = 0
    scale_x: float = 1
    scale_y: float = 1


@dataclass
class Slot:
    name: str
    bone: str
    shown: str | None = None
    opacity: float = 1
    pictures: dict = field(default_factory=dict)


class Skeleton:
    """Bones (there is always a "root"), slots from back to front, and clips. All may be edited until baked."""

    def __init__(self, scale=1):
        self.bones = {"root": Bone(scale_x=scale, scale_y=scale)}
        self.slots = []
        self.clips = {}

    def bone(self, name, parent, x=0, y=0, rotation=0, scale=1, flip=False):
        """Under a flipped bone everything is mirrored, keys included, so a pair of limbs can share both."""
        if name in self.bones or parent not in self.bones:
            raise ValueError(f"bone {name} is there already, or its parent {parent} is not")
        self.bones[name] = Bone(parent, x, y, rotation, -scale if flip else scale, scale)

    def slot(self, name, bone, pictures, shown=None, opacity=1, behind=None):
        """Adds a slot in front of the others, or just `behind` the one named.

        `pictures` is one picture, which is shown and takes the slot's name, or {name: picture}, of
        which the setup pose has the one `shown`.
        """
        if bone not in self.bones or any(slot.name == name for slot in self.slots):
            raise ValueError(f"slot {name} is there already, or its bone {bone} is not")
        if not isinstance(pictures, dict):
            pictures, shown = {name: pictures}, name
        index = self.slots.index(self.find(behind)) if behind else len(self.slots)
        self.slots.insert(index, Slot(name, bone, shown, opacity, dict(pictures)))

    def find(self, name):
        """The slot of that name, to change its `pictures` or what is `shown`."""
        for slot in self.slots:
            if slot.name == name:
                return slot
        raise ValueError(f"no such slot: {name}")

    def remove(self, *names):
        """Takes slots out, and out of the clips made so far."""
        for name in names:
            self.slots.remove(self.find(name))
            for animation in self.clips.values():
                animation.switches.pop(name, None)
                animation.timelines.pop((name, "opacity"), None)

    def clip(self, name, duration):
        self.clips[name] = Clip(duration)
        return self.clips[name]

    def point(self, bone, animation=None, time=0, x=0, y=0):
        """Where a point of the bone is, measured from the skeleton's origin with y up."""
        return _apply(self._transforms(self._playing(animation), time)[bone], x, y)

    def posed(self, animation=None, time=0):
        """A piece showing that moment of a clip (or the setup pose), with the root on its origin."""
        playing = self._playing(animation)
        transforms = self._transforms(playing, time)
        pieces = []
        for slot in self.slots:
            names = [slot.shown] + [name for when, name in playing.switches.get(slot.name, ()) if when <= time]
            if names[-1] is not None:
                picture = slot.pictures[names[-1]]
                a, b, c, d, e, f = transforms[slot.bone]
                matrix = " ".join(f"{value:.4f}" for value in (a, -b, -c, d, e, -f))
                opacity, = playing.value(slot.name, "opacity", time) or (slot.opacity,)
                piece = picture.piece if isinstance(picture, Boxed) else picture
                pieces.append(fade(opacity, f'<g transform="matrix({matrix})">{piece}</g>'))
        return join(pieces)

    def recipes(self, name, shown_at=1, page=None):
        """NAME.json, NAME.atlas and the page, sharp enough for a node at the scale `shown_at`.

        Pictures that neither the setup pose nor a clip shows are left out; equal ones are packed once.
        """
        page = page or f"{name}_page.png"
        resolution = shown_at * OVERSAMPLING * abs(self.bones["root"].scale_y)
        used = self._used_pictures()
        regions, slots = {}, []
        for slot in self.slots:
            attachments = {}
            for label, picture in slot.pictures.items():
                if (slot.name, label) in used:
                    if picture not in regions:
                        regions[picture] = _Region(f"{slot.name}/{label}", picture, resolution)
                    attachments[label] = regions[picture].attachment()
            slots.append({"name": slot.name, "bone": slot.bone, "opacity": slot.opacity, "attachments": attachments,
                          **({"attachment": slot.shown} if slot.shown else {})})
        bones = [{"name": label, **({"parent": bone.parent} if bone.parent else {}),
                  **_rounded(zip(("x", "y", "rotation", "scaleX", "scaleY"),
                                 (bone.x, bone.y, bone.rotation, bone.scale_x, bone.scale_y)))}
                 for label, bone in self.bones.items()]
        animations = {label: animation._data() for label, animation in self.clips.items()}
        width, height = _pack(regions.values())
        yield Text(f"{name}.json", json.dumps({"bones": bones, "slots": slots, "animations": animations},
                                              separators=(",", ":")) + "\n")
        yield Text(f"{name}.atlas", f"{page}\n" + "".join(region.atlas_line() for region in regions.values()))
        yield Picture(page, svg(width, height, (region.drawn() for region in regions.values())))

    def _playing(self, animation):
        return Clip(0) if animation is None else self.clips[animation]

    def _transforms(self, playing, time):
        transforms = {None: _IDENTITY}
        for name, bone in self.bones.items():
            (angle,), (x, y), (scale_x, scale_y) = (playing.value(name, channel, time) or _CHANNELS[channel][1]
                                                    for channel in ("rotate", "translate", "scale"))
            transforms[name] = _compose(transforms[bone.parent], _placement(
                bone.x + x, bone.y + y, bone.rotation + angle, bone.scale_x * scale_x, bone.scale_y * scale_y))
        return transforms

    def _used_pictures(self):
        """The (slot, attachment) pairs ever shown. A slip in a name fails the bake here, not the game later."""
        used = {(slot.name, slot.shown) for slot in self.slots}
        for label, animation in self.clips.items():
            for target, channel in animation.timelines:
                if channel == "opacity":
                    self.find(target)
                elif target not in self.bones:
                    raise ValueError(f"{label} keys a bone that is not there: {target}")
            used.update((slot, name) for slot, changes in animation.switches.items() for _, name in changes)
        for slot, name in used:
            if name not in (None, *self.find(slot).pictures):
                raise ValueError(f"slot {slot} has no picture {name}")
        return used


# The page

class _Region:
    """A picture on whole pixels, with a clear one all round so that its edge is filtered smoothly."""

    def __init__(self, name, picture, resolution):
        self.name, self.resolution = name, resolution
        self.piece, box = (picture.piece, picture.box) if isinstance(picture, Boxed) else (picture, bounds(picture))
        self.left, self.top = (math.floor(side * resolution) - 1 for side in box[:2])
        self.width = math.ceil(box[2] * resolution) + 1 - self.left
        self.height = math.ceil(box[3] * resolution) + 1 - self.top
        self.x = self.y = 0

    def attachment(self):
        pixels = dict(x=self.left + self.width / 2, y=-self.top - self.height / 2, width=self.width, height=self.height)
        return {"region": self.name, **_rounded((key, value / self.resolution) for key, value in pixels.items())}

    def atlas_line(self):
        return f"{self.x} {self.y} {self.width} {self.height} {self.name}\n"

    def drawn(self):
        return clip(rect(self.x, self.y, self.width, self.height),
                    at(self.x - self.left, self.y - self.top, self.piece, scale=self.resolution))


def _pack(regions):
    """Places the regions on shelves, tallest first, and returns the size of the page."""
    area = sum((region.width + PADDING) * (region.height + PADDING) for region in regions)
    width = max(math.ceil(math.sqrt(area) * 1.15), max(region.width for region in regions) + 2 * PADDING)
    x, y, bottom = PADDING, PADDING, 0
    for region in sorted(regions, key=lambda region: -region.height):
        if x + region.width + PADDING > width:
            x, y = PADDING, bottom
        region.x, region.y = x, y
        x += region.width + PADDING
        bottom = max(bottom, y + region.height + PADDING)
    if max(width, bottom) > LARGEST_PAGE:
        raise ValueError(f"a page of {width} x {bottom} is too large: lower shown_at")
    return width, bottom
