"""Pictures: assets/art/X.svg becomes res/art/X.png, with the palette and the shared definitions filled in."""

import re
import struct
import zlib
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from .job import BakeError, Folders, Job, Outputs, run_tool

PALETTE = "art/palette.css"
SHARED = "art/shared.svg"
PNG_HEADER_SIZE = 33  # the signature and the IHDR chunk
# Pictures with more pixels, backdrops and walls, are drawn halved on a small screen. The game decodes their copy
# at half size for that, which has a quarter of the pixels to unpack.
HALF_COPY_PIXELS = 800_000
HALF_COPY_SUFFIX = ".half"

ROOT = re.compile(r"<svg\b[^>]*>")
# <use href="gem.svg"/> draws another picture; <use href="gift.svg#teal"/> draws one of its variants.
PICTURE_LINK = re.compile(r'href="([\w./-]+\.svg)(?:#(\w+))?"')
# Each hue of the palette gives these two-stop gradients: id suffix, then the shades at the top and at the bottom.
GRADIENTS = [("", "-light", ""), ("-shade", "", "-dark")]


def jobs(folders: Folders) -> Iterator[Job]:
    common = [folders.assets / PALETTE, folders.assets / SHARED]
    for source in folders.sources("art", "*.svg"):
        if source not in common and not source.name.startswith("_"):
            yield Job(source, partial(_bake, source, folders), [*common, *_linked_pictures(source)])


def rasterise(svg: str, zoom: float = 1, size: tuple[int, int] | None = None) -> bytes:
    """The PNG of a self-contained SVG document, at `zoom` or stretched to `size`."""
    scale = [f"--width={size[0]}", f"--height={size[1]}"] if size else [f"--zoom={zoom}"]
    return run_tool("rsvg-convert", *scale, stdin=svg.encode())


def with_shared_definitions(svg: str, assets: Path) -> str:
    """The document with the shared definitions and the palette's gradients added, and its colours resolved."""
    palette = dict(re.findall(r"--([\w-]+):\s*([^;]+);", (assets / PALETTE).read_text()))
    hues = [name for name in palette if f"{name}-light" in palette]
    gradients = "".join(
        f'<linearGradient id="{hue}{suffix}" x2=".25" y2="1"><stop stop-color="var(--{hue}{top})"/>'
        f'<stop offset="1" stop-color="var(--{hue}{bottom})"/></linearGradient>'
        for hue in hues
        for suffix, top, bottom in GRADIENTS
    )
    # They go last, so that a picture's own definition of an id wins and errors keep their line numbers.
    svg = _appended(svg, f"<defs>{_body((assets / SHARED).read_text())}{gradients}</defs>")
    if unknown := set(re.findall(r"var\(--([\w-]+)\)", svg)) - palette.keys():
        raise BakeError(f"not in the palette: {', '.join(sorted(unknown))}")
    if unknown := set(re.findall(r'(?:url\(|href=")#([\w-]+)', svg)) - set(re.findall(r'\bid="([\w-]+)"', svg)):
        raise BakeError(f"nothing has the id: {', '.join(sorted(unknown))}")
    return re.sub(r"var\(--([\w-]+)\)", lambda colour: palette[colour[1]], svg)


def _bake(source: Path, folders: Folders) -> Outputs:
    root = ElementTree.parse(source).getroot()
    outputs = {}
    for hue in root.get("data-variants", "").split() or [""]:
        document = with_shared_definitions(_assemble(source, hue), folders.assets)
        png = rasterise(document)
        if borders := root.get("data-slice"):
            png = _with_slice(png, borders)
        name = f"res/{folders.name(source)}{'_' if hue else ''}{hue}"
        outputs[f"{name}.png"] = png
        width, height = struct.unpack(">II", png[16:24])
        if width * height > HALF_COPY_PIXELS:
            # The size of the game's own halving, so that either can stand for the other.
            half = ((width + 1) // 2, (height + 1) // 2)
            outputs[f"{name}{HALF_COPY_SUFFIX}.png"] = rasterise(document, size=half)
    return outputs


def _linked_pictures(source: Path, users: tuple[Path, ...] = ()) -> Iterator[Path]:
    for name in sorted({name for name, _ in PICTURE_LINK.findall(source.read_text())}):
        linked = (source.parent / name).resolve()
        if not linked.is_file() or linked in users:
            raise BakeError(f"{source}: {name} is missing, or uses this picture in turn")
        yield linked
        yield from _linked_pictures(linked, (*users, linked))


def _assemble(source: Path, hue: str) -> str:
    """The source with `hue` in place of the hue "tone", and the pictures it uses embedded."""
    svg = source.read_text()
    if hue:
        svg = re.sub(r"(var\(--|#)tone\b", rf"\g<1>{hue}", svg)
    ids = {link: f"picture{index}" for index, link in enumerate(dict.fromkeys(PICTURE_LINK.findall(svg)))}
    symbols = "".join(_symbol(_assemble(source.parent / name, tone), id_) for (name, tone), id_ in ids.items())
    return _appended(PICTURE_LINK.sub(lambda link: f'href="#{ids[link.groups("")]}"', svg), symbols)


def _symbol(svg: str, id_: str) -> str:
    """A whole picture as a symbol, its own ids renamed so that they clash with no other picture's."""
    root = ElementTree.fromstring(svg)
    view_box = root.get("viewBox", f"0 0 {root.get('width')} {root.get('height')}")
    body = _body(svg)
    for own in set(re.findall(r'\bid="([\w-]+)"', body)):
        body = re.sub(rf'(\bid="|url\(#|href="#){own}(?=[")])', rf"\g<1>{id_}-{own}", body)
    return f'<symbol id="{id_}" viewBox="{view_box}" overflow="visible">{body}</symbol>'


def _body(svg: str) -> str:
    return svg[ROOT.search(svg).end() : svg.rindex("</svg>")]


def _appended(svg: str, markup: str) -> str:
    return f"{svg[: svg.rindex('</svg>')]}{markup}</svg>"


def _with_slice(png: bytes, borders: str) -> bytes:
    """Records the nine-slice borders in a text chunk straight after the header, where the game looks for them."""
    if not re.fullmatch(r"\d+ \d+ \d+ \d+", borders):
        raise BakeError(f'data-slice must be "left top right bottom", not "{borders}"')
    left, top, right, bottom = map(int, borders.split())
    width, height = struct.unpack(">II", png[16:24])
    if left + right >= width or top + bottom >= height:
        raise BakeError(f'data-slice "{borders}" leaves no middle in {width}x{height}')
    text = b"slice\0" + borders.encode()
    chunk = struct.pack(">I", len(text)) + b"tEXt" + text + struct.pack(">I", zlib.crc32(b"tEXt" + text))
    return png[:PNG_HEADER_SIZE] + chunk + png[PNG_HEADER_SIZE:]
