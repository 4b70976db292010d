"""What a source's assets() yields. Each recipe has a file `name`, a `key` and a `make(path)`."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Picture:
    """A PNG drawn from SVG text, one pixel to a design unit."""

    name: str
    svg_text: str

    @property
    def key(self):
        return self.svg_text

    def make(self, path):
        result = subprocess.run(["rsvg-convert", "--unlimited", "--format=png", "--output", str(path)],
                                input=self.svg_text.encode(), capture_output=True)
        if result.returncode != 0:
            raise RuntimeError(result.stderr.decode(errors="replace").strip())


@dataclass(frozen=True)
class Text:
    """A file written as it is: an emitter, a skeleton, an atlas."""

    name: str
    text: str

    @property
    def key(self):
        return self.text

    def make(self, path):
        Path(path).write_text(self.text, encoding="utf-8")


@dataclass(frozen=True)
class Made:
    """Anything else. `make(path)` writes the file; `key` changes whenever the result should.

    The path is a pathlib.Path in a scratch folder of its own, and ends in the recipe's name.
    """

    name: str
    make: Callable[[Path], object]
    key: str
