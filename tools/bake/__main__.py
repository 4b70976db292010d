"""Bakes the sources under assets/ into one flat folder: in parallel, and only what changed."""

import argparse
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
sys.path[0] = str(TOOLS)
sys.dont_write_bytecode = True

from bake.baker import Baker  # noqa: E402


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--out", required=True, type=Path, metavar="DIR", help="where the baked files go")
    parser.add_argument("--assets", type=Path, default=TOOLS.parent / "assets", metavar="DIR",
                        help="where the sources are (default: the project's assets/)")
    parser.add_argument("folders", nargs="*", metavar="FOLDER", help="bake only these folders of it")
    options = parser.parse_args()

    folders = [Path(folder).name for folder in options.folders]
    for path in [options.assets, *(options.assets / folder for folder in folders)]:
        if not path.is_dir():
            parser.error(f"no such folder: {path}")

    baker = Baker(options.assets, options.out)
    baker.bake(folders)
    for error in baker.errors:
        print(f"bake: {error}", file=sys.stderr)
    if baker.made:
        print(f"bake: made {baker.made} file{'s' if baker.made > 1 else ''}")
    return 1 if baker.errors else 0


if __name__ == "__main__":
    sys.exit(main())
