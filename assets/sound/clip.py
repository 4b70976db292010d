"""Clips, and their way to an MP3 file. A clip is a list of mono samples at RATE, full scale 1."""

import hashlib
import math
import subprocess
import tempfile
from array import array
from itertools import accumulate
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 1]

# The game stops a clip on a 1/60 s step, and a decoder that ignores LAME's gapless header starts it 25 ms late.
SAFETY = 0.042

# A line, an effect and the music often sound together, so no clip may use the whole scale.
CEILING_DB = -4


def run(*command, feed=None):
    """Runs a tool and returns its output; a failure carries the tool's own complaint."""
    done = subprocess.run([str(part) for part in command], input=feed, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def fingerprint(*names):
    """Changes whenever one of these files of this folder does."""
    folder = Path(__file__).parent
    return hashlib.sha256(b"".join((folder / name).read_bytes() for name in names)).hexdigest()


def samples(time):
    return round(time * RATE)


def seconds(clip):
    return len(clip) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(clip):
    return max(map(abs, clip))


def scaled(clip, gain):
    return [value * gain for value in clip]


def normalised(clip, height=1):
    return scaled(clip, height / peak(clip))


def loudness(clip):
    """The RMS of the loudest fifth of a second, which is about as long as the ear adds sound up."""
    window = samples(0.2)
    energy = list(accumulate((value * value for value in clip), initial=0))
    ends = range(0, len(clip) + 64, 64)
    return math.sqrt(max(energy[min(end, len(clip))] - energy[max(end - window, 0)] for end in ends) / window)


def levelled(clip, decibels):
    """The clip at that loudness, or as near as the ceiling allows."""
    return scaled(clip, min(amplitude(decibels) / loudness(clip), amplitude(CEILING_DB) / peak(clip)))


def faded(clip, fade_in, fade_out):
    clip = list(clip)
    for time, direction, edge in ((fade_in, 1, 0), (fade_out, -1, -1)):
        count = min(samples(time), len(clip))
        for i in range(count):
            clip[edge + direction * i] *= math.sin(math.pi / 2 * i / count) ** 2
    return clip


def trimmed(clip, floor_db):
    """Without whatever, at either end, stays that far below the peak."""
    floor = peak(clip) * amplitude(floor_db)
    first = next(i for i, value in enumerate(clip) if abs(value) > floor)
    last = next(i for i in reversed(range(len(clip))) if abs(clip[i]) > floor)
    return clip[first:last + 1]


def processed(clip, effects):
    """The clip through a chain of SoX effects, with 12 dB of room for them to work in."""
    feed = array("f", normalised(clip, 0.25)).tobytes()
    return list(array("f", run("sox", "-R", *RAW, "-", *RAW, "-", *effects.split(), feed=feed)))


def load(path):
    return list(array("f", run("sox", "-R", path, *RAW, "-")))


def encode(wave, path):
    run("lame", "--quiet", "--noreplaygain", "-V", 3, "--resample", RATE / 1000, wave, path)


def save(clip, path, time=None):
    """Writes the MP3, unless the game would cut it off after `time` seconds."""
    if time is not None and seconds(clip) > time - SAFETY:
        raise ValueError(f"lasts {seconds(clip):.2f} s and would be cut off: it has {time - SAFETY:.2f} s")
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "clip.wav")
        run("sox", "-D", *RAW, "-", "-b", 16, wave, feed=array("f", clip).tobytes())
        encode(wave, path)
