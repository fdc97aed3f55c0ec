#!/usr/bin/python3
"""Draws a labelled contact sheet of baked pictures: tools/bake/sheet.py build/res/art/icons -o icons.png"""

import argparse
import base64
import math
import struct
import subprocess
from html import escape
from pathlib import Path

GAP = 12
LABEL_HEIGHT = 22


def cell(picture: Path, x: int, y: int, size: int) -> str:
    """The picture, shrunk to fit a square if need be, above its name."""
    png = picture.read_bytes()
    width, height = struct.unpack(">II", png[16:24])
    scale = min(1, size / max(width, height))
    width, height = width * scale, height * scale
    return (
        f'<image x="{x + (size - width) // 2}" y="{y + (size - height) // 2}" width="{width}" height="{height}" '
        f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        f'<text x="{x + size / 2}" y="{y + size + 15}">{escape(picture.stem)}</text>'
    )


def sheet(pictures: list[Path], size: int, width: int, background: str) -> str:
    across, down = size + GAP, size + GAP + LABEL_HEIGHT
    columns = max(1, min(len(pictures), (width - GAP) // across))
    cells = "".join(
        cell(picture, GAP + index % columns * across, GAP + index // columns * down, size)
        for index, picture in enumerate(pictures)
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + columns * across}" '
        f'height="{GAP + math.ceil(len(pictures) / columns) * down}" font-family="Quicksand" font-weight="bold" '
        f'font-size="13" text-anchor="middle"><rect width="100%" height="100%" fill="{background}"/>{cells}</svg>'
    )


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", type=Path, nargs="+", help="PNG files, or folders of them")
    parser.add_argument("-o", "--output", type=Path, required=True)
    parser.add_argument("--size", type=int, default=160, help="the side of one cell")
    parser.add_argument("--width", type=int, default=1900, help="the widest the sheet may be")
    parser.add_argument("--background", default="#b9cfd0")
    arguments = parser.parse_args()

    pictures = [png for path in arguments.paths for png in (sorted(path.rglob("*.png")) if path.is_dir() else [path])]
    if not pictures:
        parser.error("no pictures there")
    svg = sheet(pictures, arguments.size, arguments.width, arguments.background)
    subprocess.run(["rsvg-convert", "--unlimited", "-o", arguments.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
