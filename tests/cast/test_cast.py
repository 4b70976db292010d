"""The skeleton builder and the girls' clips."""

import json
import math
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "assets"), str(ROOT / "tools")]

from artkit import PINK, at, circle, clip, flat, line, rect  # noqa: E402
from artkit.skeleton import Skeleton, bounds  # noqa: E402
from cast import BRAIDS, GIRLS, SAD, add_clips, head_rig, skeletons  # noqa: E402


class Builder(unittest.TestCase):
    def test_pictures_are_measured(self):
        for piece, expected in [
            (flat(circle(10, 20, 30), PINK), (-20, -10, 40, 50)),
            (flat("M0 0A10 10 0 0 1 20 0z", PINK), (0, -10, 20, 0)),
            (flat("M10 0A10 10 0 1 0 0 10", PINK), (-10, -10, 10, 10)),
            (line("M0 0q10 -20 20 0t20 0", PINK, 4), (-2, -12, 42, 12)),
            (at(100, 0, flat(rect(0, 0, 10, 20), PINK), rotate=90, scale=2), (60, 0, 100, 20)),
            (clip(rect(0, 0, 10, 10), flat(rect(5, -50, 99, 99), PINK)), (5, 0, 10, 10)),
        ]:
            with self.subTest(piece):
                self.assertLess(math.dist(bounds(piece), expected), 0.2)

    def test_files_place_the_picture_and_pack_only_what_is_shown_once(self):
        skeleton = Skeleton()
        tile = flat(rect(0, 0, 100, 40), PINK)
        skeleton.slot("one", "root", tile)
        skeleton.slot("two", "root", {"same": tile, "unused": flat(circle(0, 0, 9), PINK)})
        skeleton.clip("Show", 1).show("two", {0.5: "same"})
        data, atlas, _ = skeleton.recipes("tiles", shown_at=1)
        one, two = (slot["attachments"] for slot in json.loads(data.text)["slots"])
        self.assertEqual(two, {"same": one["one"]})
        self.assertEqual((one["one"]["x"], one["one"]["y"]), (50, -20))
        self.assertEqual(atlas.text.splitlines(), ["tiles_page.png", "2 2 132 54 one/one"])

    def test_a_slip_in_a_name_fails_the_bake(self):
        for slip in (lambda c: c.rotate("tale", {0: 1}), lambda c: c.show("dot", {0: "dit"}), lambda c: c.fade("dit", {0: 1})):
            skeleton = Skeleton()
            skeleton.slot("dot", "root", flat(circle(0, 0, 9), PINK))
            slip(skeleton.clip("Slip", 1))
            with self.assertRaises(ValueError):
                list(skeleton.recipes("slip"))


class Clips(unittest.TestCase):
    def assert_chains(self, skeleton, names):
        for first, second in zip(names, names[1:]):
            for bone in skeleton.bones:
                end = skeleton.point(bone, first, skeleton.clips[first].duration, 50, 50)
                self.assertLess(math.dist(end, skeleton.point(bone, second, 0, 50, 50)), 1.5, (first, second, bone))

    def test_clips_chain_without_a_jolt(self):
        idle = ["Ideal", "Ideal_EB", "Ideal_Happy", "Ideal_Happy_EB", "Ideal"]
        for look in ("Look_Left", "Look_Right"):
            idle += [look, look + "_Ideal", look + "_Ideal_EB", look + "_to_Normal", "Ideal"]
        head = head_rig(BRAIDS)
        add_clips(head, SAD)
        self.assert_chains(head, ["Ideal_Sad", "Ideal_Sad_EB", "Ideal_Sad"])
        self.assert_chains(skeletons.title_girl(BRAIDS), ["Ideal", "Jump_Cycle", "Jump_Cycle_EB", "Ideal"])
        bouncing = skeletons.bouncing_girl(BRAIDS)
        for cycle in ("Jump_Cycle", "Jump_Cycle_EB"):
            self.assert_chains(bouncing, idle + ["Jump_Start", cycle, "Jump_to_Normal", "Ideal"])
        ducking = [f"hide_and_peep_animation_{step}" for step in ("hide", "show", "show_idle", "show_hited")]
        self.assert_chains(bouncing, ["Ideal", *ducking, "Ideal"])
        self.assertEqual({bouncing.clips[name].duration for name in idle}, {1})

    def test_a_bounce_stays_in_the_frame_and_lands_with_the_thump(self):
        for girl in GIRLS.values():
            skeleton = skeletons.bouncing_girl(girl)
            start, cycle, landing = (skeleton.clips[name].duration for name in ("Jump_Start", "Jump_Cycle", "Jump_to_Normal"))
            self.assertAlmostEqual(start + cycle + landing, 1.5)
            before, then = (skeleton.point("body", "Jump_to_Normal", time - start - cycle)[1] for time in (1.25, 1.3))
            self.assertGreater(before, 10)
            self.assertLess(abs(then), 1)
            highest = max(-bounds(skeleton.posed("Jump_Cycle", time))[1] for time in (0.25, 0.38, 0.5))
            self.assertLess(315 + 0.45 * highest, 768, girl.hairdo)

    def test_a_ducking_girl_never_comes_out_under_the_sofa(self):
        for girl in GIRLS.values():
            skeleton = skeletons.bouncing_girl(girl)
            for time in (0.15, 0.2, 0.25, 0.34, 0.7):
                lowest = bounds(skeleton.posed("hide_and_peep_animation_hide", time))[3]
                self.assertGreater(300 - 0.4 * lowest, 263, (girl.hairdo, time))
