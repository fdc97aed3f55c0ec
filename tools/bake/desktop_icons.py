"""The icons that a desktop's menus and software centres show: the window's icon, assets/art/icons/window.svg, at the
sizes of the hicolor theme and as a self-contained SVG, under desktop/icons/."""

import re
from collections.abc import Iterator
from functools import partial

from .art import PALETTE, SHARED, _assemble, _linked_pictures, rasterise, with_shared_definitions
from .job import Folders, Job, Outputs

SOURCE = "art/icons/window.svg"
NAME = "nestwell"
SIZES = (48, 64, 128, 256)


def jobs(folders: Folders) -> Iterator[Job]:
    source = folders.assets / SOURCE
    inputs = [folders.assets / PALETTE, folders.assets / SHARED, *_linked_pictures(source)]
    yield Job(source, partial(_bake, folders), inputs, variant="desktop")


def _bake(folders: Folders) -> Outputs:
    svg = with_shared_definitions(_assemble(folders.assets / SOURCE, ""), folders.assets)
    outputs = {
        f"desktop/icons/hicolor/{size}x{size}/apps/{NAME}.png": rasterise(svg, size=(size, size)) for size in SIZES
    }
    outputs[f"desktop/icons/hicolor/scalable/apps/{NAME}.svg"] = _portable(svg).encode()
    return outputs


def _portable(svg: str) -> str:
    """The document with its links in the older xlink form too, which some icon themes' renderers still need."""
    svg = re.sub(r'(<[^>]*?)\shref="', r'\1 xlink:href="', svg)
    return svg.replace('xmlns="http://www.w3.org/2000/svg"', 'xmlns="http://www.w3.org/2000/svg" '
                       'xmlns:xlink="http://www.w3.org/1999/xlink"', 1)
