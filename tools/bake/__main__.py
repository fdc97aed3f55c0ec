"""Bakes every asset that has changed: python3 -m bake BUILD_FOLDER, from tools/."""

import argparse
import sys
from pathlib import Path

from . import (
    art,
    audio,
    bundle_catalogue,
    bundles,
    chapters,
    copies,
    desktop_icons,
    events,
    portraits,
    room_rewards,
    room_scenes,
    rooms,
    text,
    text_checks,
)
from .cache import Cache
from .driver import bake
from .job import Folders

# A stage starts when the one before it is complete, so its kinds may read what that one wrote.
STAGES = [
    [rooms, copies, events, text, art, portraits, audio, desktop_icons],
    [room_scenes, room_rewards, chapters],
    [bundles],
    [bundle_catalogue, text_checks],
]


def main() -> int:
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("build", type=Path, help="the folder that receives res/ and content/")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "assets")
    arguments = parser.parse_args()

    errors = bake(STAGES, Folders(arguments.assets.resolve(), arguments.build.resolve()), Cache.of_user())
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
