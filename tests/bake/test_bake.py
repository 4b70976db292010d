"""Runs the bake as the build does, on small asset trees of its own."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def source(self, name, *recipes, prelude=""):
        """A source that says so whenever it is run."""
        self.write(name, f"from bake.recipes import *\n{prelude}\n"
                         f"def assets():\n    print('ran {name}')\n    return [{', '.join(recipes)}]\n")

    def bake(self, *folders, status=0):
        result = subprocess.run([sys.executable, BAKE, "--assets", "assets", "--out", "out", *folders],
                                cwd=self.root, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def baked(self):
        return {path.name: path.read_text() for path in (self.root / "out").glob("[!.]*")}

    def test_an_svg_becomes_a_png_of_its_size(self):
        self.write("room/rug (2).svg", '<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>')
        self.bake()
        self.assertEqual(struct.unpack(">II", (self.root / "out/rug (2).png").read_bytes()[16:24]), (30, 20))

    def test_only_what_an_edit_reaches_is_made_again(self):
        self.write("kit/colour.py", "TINT = 'pink'")
        self.source("room/wall.py", "Text('wall', TINT)", "Text('door', 'oak')", prelude="from kit.colour import TINT")
        self.source("yard/tree.py", "Text('tree', 'green')")
        self.bake()
        self.assertEqual(self.bake(), "")

        self.write("kit/colour.py", "TINT = 'mint'")
        self.assertCountEqual(self.bake().splitlines(), ["ran room/wall.py", "bake: made 1 file"])
        (self.root / "out/tree").unlink()
        self.assertCountEqual(self.bake().splitlines(), ["ran yard/tree.py", "bake: made 1 file"])
        self.assertEqual(self.baked(), {"wall": "mint", "door": "oak", "tree": "green"})

    def test_a_data_file_beside_a_source_counts_as_part_of_it(self):
        self.source("sound/music.py", "Text('tune', Path(__file__).with_name('tune.abc').read_text())",
                    prelude="from pathlib import Path")
        for notes in ("CDE", "EDC"):
            self.write("sound/tune.abc", notes)
            self.bake()
            self.assertEqual(self.baked(), {"tune": notes})

    def test_a_copied_bake_is_still_up_to_date(self):
        self.source("room/wall.py", "Text('wall', 'pink')")
        self.bake()
        elsewhere = Path(self.enterContext(tempfile.TemporaryDirectory())) / "copy"
        self.root = shutil.copytree(self.root, elsewhere, copy_function=shutil.copy)
        self.assertEqual(self.bake(), "")

    def test_files_nobody_makes_any_more_are_removed(self):
        self.source("room/wall.py", "Text('wall', 'pink')", "Text('door', 'oak')")
        self.source("yard/tree.py", "Text('tree', 'green')")
        self.bake()
        self.source("room/wall.py", "Text('wall', 'pink')")
        (self.root / "assets/yard/tree.py").unlink()
        self.bake("room")
        self.assertEqual(self.baked().keys(), {"wall", "tree"})
        self.bake()
        self.assertEqual(self.baked().keys(), {"wall"})

    def test_a_broken_source_is_named_until_mended_and_spoils_nothing(self):
        self.source("yard/tree.py", "Text('tree', 'green')")
        for broken in ("1 / 0", "Picture('wall', '<svg')",
                       "Made('wall', lambda path: path.write_text('half') / 0, 'k')",
                       "__import__('os')._exit(3)"):
            with self.subTest(broken):
                self.source("room/wall.py", "Text('wall', 'pink')")
                self.bake()
                self.source("room/wall.py", broken)
                for _ in range(2):
                    self.assertIn("bake: room/wall.py: ", self.bake(status=1))
                self.assertEqual(self.baked(), {"wall": "pink", "tree": "green"})

    def test_a_name_made_twice_is_refused_and_the_survivor_wins(self):
        self.source("room/wall.py", "Text('wall', 'pink')", "Text('wall', 'mint')")
        self.assertIn('"wall" is made 2 times', self.bake(status=1))
        self.source("room/wall.py", "Text('wall', 'pink')")
        self.bake()
        self.source("yard/wall.py", "Text('wall', 'brick')")
        for _ in range(2):
            self.assertIn('"wall" is made by room/wall.py and yard/wall.py', self.bake(status=1))
        self.source("yard/wall.py")
        self.bake()
        self.assertEqual(self.baked(), {"wall": "pink"})


if __name__ == "__main__":
    unittest.main()
