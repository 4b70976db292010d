"""The raw stuff of the effects: tones, noises and struck things, each peaking near 1, and ways to put them together.

Where a parameter is a `curve` it is a number, or a tuple of values spread evenly over the sound's length.
"""

import math
import random

from sound.clip import RATE, faded, normalised, processed, samples

TAU = 2 * math.pi

# What rings in a struck thing: (frequency ratio, level, share of the ringing time).
BELL = ((1, 1, 1), (2, 0.22, 0.6), (3.01, 0.08, 0.35), (4.2, 0.04, 0.15))
MARIMBA = ((1, 1, 1), (4, 0.22, 0.3))
WOOD = ((1, 1, 1), (1.58, 0.5, 0.6), (2.7, 0.3, 0.4), (4.1, 0.1, 0.25))
TIN = ((1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.6, 0.7), (2.76, 0.4, 0.6), (3.9, 0.25, 0.45), (5.3, 0.12, 0.3))


def pitch(note):
    """The frequency of a note such as "C5". The effects keep to the white keys, like the tune they sound over."""
    return 440 * 2 ** (("C D EF G A B".index(note[0]) - 9) / 12 + int(note[1]) - 4)


def trace(curve, count):
    if not isinstance(curve, tuple):
        return [curve] * count
    places = (divmod(i * (len(curve) - 1) / count, 1) for i in range(count))
    return [curve[int(k)] * (1 - part) + curve[int(k) + 1] * part for k, part in places]


def tone(time, frequency_curve, harmonics=(1,), wobble=(0, 0)):
    """A tone that may glide; `wobble` is a vibrato's rate and depth."""
    clip, phase = [], 0
    for i, frequency in enumerate(trace(frequency_curve, samples(time))):
        clip.append(sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1)))
        phase += TAU * frequency / RATE * (1 + wobble[1] * math.sin(TAU * wobble[0] * i / RATE))
    return normalised(clip)


def noise(time, centre_curve, sharpness=1, seed=0):
    """A band of noise, through two resonant filters in a row so that no hiss is left above it."""
    chance = random.Random(seed)
    clip = [chance.uniform(-1, 1) for _ in range(samples(time))]
    steps = [2 * math.sin(math.pi * centre / RATE) for centre in trace(centre_curve, len(clip))]
    for _ in range(2):
        low = band = 0
        for i, step in enumerate(steps):
            low += step * band
            band += step * (clip[i] - low - band / sharpness)
            clip[i] = band
    return normalised(clip)


def shaped(clip, level_curve):
    return faded([value * level for value, level in zip(clip, trace(level_curve, len(clip)))], 0.003, 0.003)


def swelled(clip):
    half = len(clip) / RATE / 2
    return faded(clip, half, half)


def struck(clip, attack=0.002):
    """Dies away by 45 dB over its length."""
    return faded([value * math.exp(-5.2 * i / len(clip)) for i, value in enumerate(clip)], attack, len(clip) / RATE / 8)


def fluttered(clip, rate, depth=1):
    return [value * (1 - depth * (0.5 + 0.5 * math.cos(TAU * rate * i / RATE))) for i, value in enumerate(clip)]


def mix(*parts):
    """Each part is (start time, level, clip)."""
    mixed = [0.0] * max(samples(start) + len(clip) for start, _, clip in parts)
    for start, level, clip in parts:
        for i, value in enumerate(clip, samples(start)):
            mixed[i] += level * value
    return mixed


def ring(time, frequency, body):
    partials = [(0, level, struck(tone(time * share, frequency * ratio)))
                for ratio, level, share in body if frequency * ratio < 9000]
    return normalised(mix(*partials))


def notes(names, step, time, body=BELL, level_curve=1):
    """Notes `step` apart that each ring for `time`."""
    names = names.split()
    levels = trace(level_curve, len(names))
    return normalised(mix(*((i * step, levels[i], ring(time, pitch(name), body)) for i, name in enumerate(names))))


def knock(time, frequency, body=WOOD):
    return normalised(mix((0, 1, ring(time, frequency, body)), (0, 0.4, struck(noise(0.02, min(frequency * 3, 3500))))))


def thump(time, frequency):
    """Something soft landing. The overtones are what a small speaker plays of it."""
    body = struck(tone(time, (frequency * 1.5, frequency, frequency * 0.85, frequency * 0.8), (1, 0.5, 0.25)), 0.004)
    return normalised(mix((0, 1, body), (0, 0.6, struck(noise(time * 0.7, frequency * 4), 0.004))))


def bubble(time, frequency):
    return struck(tone(time, (frequency, frequency * 2.2)))


def scatter(time, count, grain, seed=0):
    """`count` small sounds strewn over `time`; `grain(x)` makes one, x being a chance number from 0 to 1."""
    chance = random.Random(seed)
    return normalised(mix(*((time * (i + chance.random()) / count, chance.uniform(0.35, 1), grain(chance.random()))
                            for i in range(count))))


def crackle(time, count, centre, seed=0):
    return scatter(time, count, lambda x: struck(noise(0.012, centre * (0.6 + 0.8 * x), 2, x), 0.001), seed)


def in_room(clip, time):
    """With some air around it, and over after `time`."""
    wet = processed(clip, f"pad 0 {time} reverb 55 60 70")
    return faded(wet[:samples(time)], 0, time * 0.35)


def looped(clip, time):
    """Exactly `time` long: what rings on past the end is heard at the start."""
    loop = [0.0] * samples(time)
    for i, value in enumerate(clip):
        loop[i % len(loop)] += value
    return loop
