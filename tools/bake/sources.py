"""Finds the sources under assets/ and tells when one has changed.

Paths are relative to assets/ and only contents are hashed, so a baked folder stays valid in
another checkout.
"""

import hashlib
import re
from pathlib import Path

DEFINES_ASSETS = re.compile(rb"^def assets\(", re.MULTILINE)


def digest(*chunks):
    hasher = hashlib.sha256()
    for chunk in chunks:
        hasher.update(chunk if isinstance(chunk, bytes) else chunk.encode())
        hasher.update(b"\0")
    return hasher.hexdigest()[:32]


# A change to how recipes are made outdates everything baked before it.
RECIPES_VERSION = digest(Path(__file__).with_name("recipes.py").read_bytes())


class AssetTree:
    def __init__(self, root):
        self.root = Path(root).resolve()
        self._digests = {}
        self._data = {}
        # Read everything up front: a file edited while the bake runs must look changed next time.
        for path in sorted(self.root.glob("*/**/*")):
            if path.is_file() and "__pycache__" not in path.parts and not path.name.startswith("."):
                name = path.relative_to(self.root).as_posix()
                self._digests[name] = digest(path.read_bytes())
                if path.suffix != ".py":
                    self._data.setdefault(folder_of(name), []).append(name)

    def sources(self):
        """Every SVG, and every module that defines assets(), directly inside a folder."""
        return [name for name in self._digests if name.count("/") == 1 and self._is_source(name)]

    def fingerprint(self, source, modules):
        """Covers the source, the modules it imported, and the data files in those modules' folders."""
        files = {source, *modules}
        for module in modules:
            files.update(self._data.get(folder_of(module), ()))
        return digest(RECIPES_VERSION, *(name + self._digests.get(name, "") for name in sorted(files)))

    def _is_source(self, name):
        if name.endswith(".py"):
            return DEFINES_ASSETS.search((self.root / name).read_bytes()) is not None
        return name.endswith(".svg")


def folder_of(source):
    return source.split("/")[0]
