"""Bakes one source. Each runs in a fresh interpreter, so sys.modules is exactly what it imported."""

import importlib
import json
import multiprocessing
import os
import sys
import tempfile
import traceback
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from bake.recipes import Picture
from bake.sources import RECIPES_VERSION, digest

# Recipes may hold closures, which cannot be pickled: the forked pool inherits them from here.
_recipes = {}


def _evaluate(root, source):
    path = root / source
    if path.suffix == ".svg":
        return [Picture(path.stem + ".png", path.read_text(encoding="utf-8"))]
    sys.path.insert(0, str(root))
    recipes = list(importlib.import_module(f"{path.parent.name}.{path.stem}").assets())
    for name, count in Counter(recipe.name for recipe in recipes).items():
        if count > 1:
            raise ValueError(f'"{name}" is made {count} times')
        if "/" in name or name[:1] in ("", "."):
            raise ValueError(f'"{name}" is not a plain file name')
    return recipes


def _imported_modules(root):
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return sorted(Path(file).relative_to(root).as_posix()
                  for file in files if file and Path(file).is_relative_to(root))


def _make(name, out, scratch):
    with tempfile.TemporaryDirectory(dir=scratch) as folder:
        path = Path(folder) / name
        _recipes[name].make(path)
        os.replace(path, out / name)


def bake_source(root, source, out, scratch, baked):
    """Makes the outputs whose keys are not in `baked`. Returns the report that the baker records."""
    try:
        _recipes.update((recipe.name, recipe) for recipe in _evaluate(root, source))
        keys = {name: digest(RECIPES_VERSION, recipe.key) for name, recipe in _recipes.items()}
    except Exception:
        return {"errors": [traceback.format_exc(limit=-6).rstrip()]}

    due = [name for name in keys if baked.get(name) != keys[name] or not (out / name).exists()]
    errors = []
    if due:
        with ProcessPoolExecutor(min(len(due), os.cpu_count()), multiprocessing.get_context("fork")) as pool:
            jobs = {name: pool.submit(_make, name, out, scratch) for name in due}
        for name, job in jobs.items():
            if error := job.exception():
                errors.append(f'"{name}": {type(error).__name__}: {error}')
                keys[name] = None
    return {"errors": errors, "outputs": keys, "modules": _imported_modules(root), "made": len(due) - len(errors)}


if __name__ == "__main__":
    request = json.load(sys.stdin)
    # Whatever a source or its tools print must not end up in the report.
    with os.fdopen(os.dup(sys.stdout.fileno()), "w") as reply:
        os.dup2(sys.stderr.fileno(), sys.stdout.fileno())
        json.dump(bake_source(Path(request["root"]), request["source"], Path(request["out"]),
                              request["scratch"], request["baked"]), reply)
