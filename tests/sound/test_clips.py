"""Measures the baked clips in the folder that LULLAMOOR_ASSETS names."""

import math
import os
import subprocess
import sys
import unittest
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor
from io import BytesIO
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "assets"), str(ROOT / "tools")]

from sound import clip, effects, music, speech, voice  # noqa: E402

MUSIC = "SCREEN 1.mp3"
LINES = [name for name, _, _ in voice.LINES]
LOOPS = [MUSIC] + [name for name, effect in effects.EFFECTS.items() if effect.loops]


def decode(path):
    """The first channel, without the encoder's padding, as the game's decoder gives it."""
    decoded = subprocess.run(["lame", "--quiet", "--decode", path, "-"], capture_output=True, check=True).stdout
    with wave.open(BytesIO(decoded)) as file:
        if file.getframerate() != 44100:
            raise ValueError(f"{path.name} is sampled at {file.getframerate()} Hz")
        values = array("h", file.readframes(file.getnframes()))[::file.getnchannels()]
    return array("f", (value / 32768 for value in values))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def sharpest_bend(values):
    return max(abs(a - 2 * b + c) for a, b, c in zip(values, values[1:], values[2:]))


class BakedClips(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["LULLAMOOR_ASSETS"])
        names = [MUSIC, *LINES, *effects.EFFECTS]
        with ThreadPoolExecutor() as pool:
            cls.clips = dict(zip(names, pool.map(decode, (folder / name for name in names))))

    def test_nothing_clips_or_clicks(self):
        for name, sound in self.clips.items():
            with self.subTest(name):
                self.assertLess(decibels(clip.peak(sound)), -3)
                if name not in LOOPS:
                    self.assertLess(decibels(clip.peak([sound[0], sound[-1]])), -35)

    def test_the_voice_is_even_and_clear_above_the_rest(self):
        levels = {name: decibels(clip.loudness(sound)) for name, sound in self.clips.items()}
        ranges = {MUSIC: (-27, -23), **dict.fromkeys(LINES, (-19, -14)), **dict.fromkeys(effects.EFFECTS, (-30, -19))}
        for name, (low, high) in ranges.items():
            with self.subTest(name):
                self.assertTrue(low < levels[name] < high, f"{levels[name]:.1f} dB")

    def test_every_clip_ends_before_it_is_stopped(self):
        times = {name: time for name, _, time in voice.LINES}
        times.update({name: effect.time for name, effect in effects.EFFECTS.items() if effect.time})
        for name, time in times.items():
            with self.subTest(name):
                self.assertLess(clip.seconds(self.clips[name]), time - 1 / 60)

    def test_loops_have_no_seam(self):
        self.assertEqual(len(self.clips[MUSIC]), clip.samples(music.LOOP_TIME))
        for name in LOOPS:
            with self.subTest(name):
                sound = self.clips[name]
                usual = max(sharpest_bend(sound[-400:]), sharpest_bend(sound[:40]))
                self.assertLess(sharpest_bend(sound[-2:] + sound[:2]), 2 * usual + 0.001)
        with self.subTest("the last bar rings on into the first"):
            tune = self.clips[MUSIC]
            self.assertGreater(clip.peak(tune[:40]), clip.peak(tune[-40:]) / 4)


class Fitting(unittest.TestCase):
    def test_a_line_is_hurried_a_little_and_then_refused(self):
        words = "Put the bag in the bin!"
        easy = clip.seconds(speech.speak(words))
        self.assertLess(clip.seconds(speech.fit(words, easy * 0.95)), easy * 0.95)
        with self.assertRaisesRegex(ValueError, "cut off"):
            speech.fit(words, easy * 0.6)


if __name__ == "__main__":
    unittest.main()
