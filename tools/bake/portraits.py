"""Portraits: each row of art/characters/cast.txt is put together from the kit of parts beside it, once per mood."""

import re
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from . import art
from .job import BakeError, Folders, Job, Outputs

FOLDER = "art/characters"
WIDTH, HEIGHT = 520, 640
NECK = "260 370"  # the point about which the head tilts

# From back to front; True for the layers that tilt with the head.
LAYERS = {
    "air": False,
    "back": True,
    **dict.fromkeys(["upper_arm", "torso", "pattern", "garment", "collar", "neckwear"], False),
    **dict.fromkeys(["ears", "head", "cheeks", "beard", "mouth", "moustache", "nose", "eyes"], True),
    **dict.fromkeys(["fringe", "brows", "glasses", "hat"], True),
    **dict.fromkeys(["prop", "forearm"], False),
}
# A shade's suffix, the colour that is mixed in, and its share. Shadows lean to red and plum, which keeps skin warm.
SHADES = [("-light", "#fff4e0", 0.2), ("-dark", "#902c2c", 0.2), ("-deep", "#481020", 0.62)]

Row = dict[str, str]


def jobs(folders: Folders) -> Iterator[Job]:
    folder = folders.assets / FOLDER
    cast = folder / "cast.txt"
    if not cast.is_file():
        return
    kit = sorted(path for path in folder.glob("_*.svg") if "data-part" in path.read_text())
    inputs = [*kit, folder / "moods.txt", folders.assets / art.PALETTE, folders.assets / art.SHARED]
    for person in _table(cast):
        yield Job(cast, partial(_bake, person, kit, folders), inputs, variant=person["name"])


def _bake(person: Row, kit: list[Path], folders: Folders) -> Outputs:
    moods = {row["mood"]: row for row in _table(folders.assets / FOLDER / "moods.txt")}
    elements = [element for path in kit for element in ElementTree.parse(path).getroot()]
    outputs = {}
    for portrait in person["portraits"].split():
        suffix, _, look = portrait.partition("=")
        mood, *extras = look.split("+")
        if mood not in moods:
            raise BakeError(f'{person["name"]}: "{portrait}" names no mood')
        parts = ["body", *person["parts"].split(), *moods[mood]["parts"].split(), *extras]
        svg = _personalised(_compose(elements, parts, moods[mood]["tilt"]), person)
        png = art.rasterise(art.with_shared_definitions(svg, folders.assets))
        outputs[f"res/{FOLDER}/{person['name']}_{suffix}.png"] = png
    return outputs


def _compose(kit: list[ElementTree.Element], parts: list[str], tilt: str) -> str:
    """The kit's definitions, then the named parts layer by layer; within a layer they keep the order given."""
    if unknown := set(parts) - {element.get("data-part") for element in kit}:
        raise BakeError(f"not in the kit: {', '.join(sorted(unknown))}")
    chosen = [element for part in parts for element in kit if element.get("data-part") == part]
    if unknown := {element.get("data-layer", "") for element in chosen} - LAYERS.keys():
        raise BakeError(f"no such layer: {', '.join(sorted(unknown))}")
    body = _markup([element for element in kit if not element.get("data-part")])
    for layer, tilts in LAYERS.items():
        drawn = _markup([element for element in chosen if element.get("data-layer") == layer])
        body += f'<g transform="rotate({tilt} {NECK})">{drawn}</g>' if tilts else drawn
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" stroke-linejoin="round">{body}</svg>'


def _markup(elements: list[ElementTree.Element]) -> str:
    ElementTree.register_namespace("", "http://www.w3.org/2000/svg")
    return "".join(ElementTree.tostring(element, encoding="unicode") for element in elements)


def _personalised(svg: str, person: Row) -> str:
    """Fills in the person's own values; the palette's are left for later."""
    values = dict(person)
    for column, value in person.items():
        if value.startswith("#"):
            values |= {column + suffix: _mix(value, other, share) for suffix, other, share in SHADES}
    return re.sub(r"var\(--([\w-]+)\)", lambda variable: values.get(variable[1], variable[0]), svg)


def _mix(colour: str, other: str, share: float) -> str:
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
        raise BakeError(f'a colour is written #rrggbb, not "{colour}"')
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(own + (mixed - own) * share) for own, mixed in channels).hex()


def _table(path: Path) -> list[Row]:
    """The rows of a table with "|" between its columns, by the headings of its first line; "#" starts a comment line."""
    lines = [line for line in path.read_text().splitlines() if line.strip() and not line.startswith("#")]
    headings, *rows = ([cell.strip() for cell in line.split("|")] for line in lines)
    for row in rows:
        if len(row) != len(headings):
            raise BakeError(f'{path}: the row "{row[0]}" has {len(row)} columns, not {len(headings)}')
    return [dict(zip(headings, row)) for row in rows]
