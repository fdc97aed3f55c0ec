"""The furniture kit: reads its SVG files and builds pieces out of solids. docs/rooms.md describes the elements."""

import functools
import itertools
import random
import re
from collections.abc import Callable, Iterator
from dataclasses import dataclass, replace
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from . import outlines
from .assembly import Assembly
from .materials import Material, Palette
from .outlines import numbers
from .solids import Ball, Box, Glow, Lathe, Rod, Shape, Solid
from .space import Frame, Polygon, moved, rotated, scaled, times

# How a drawing's x, y and depth lie in space, by the attribute that names its plane.
_PLANES = {"front": Frame(), "top": Frame(y=(0, 0, 1), z=(0, 1, 0)), "side": Frame(x=(0, 0, 1), z=(1, 0, 0))}
_ROTATIONS = {"turn": "y", "tilt": "x", "roll": "z"}
_MIRRORS = {"x": scaled(-1, 1, 1), "z": scaled(1, 1, -1)}


@dataclass(frozen=True)
class Setting:
    """What an element inherits from those around it."""

    palette: Palette
    chance: random.Random
    worn: bool = False
    lights_on: bool = True
    frame: Frame = Frame()
    plane: str = "front"
    material: str = "main"
    turn: int = 0  # which of several choices ("a|b") applies
    mottle: float = 0

    def shows(self, element: Element) -> bool:
        out_of_its_time = element.get("when") == ("new" if self.worn else "worn")
        return not out_of_its_time and (self.lights_on or element.tag != "glow")

    def within(self, frame: Frame) -> "Setting":
        return replace(self, frame=self.frame @ frame)

    def repainted(self, changes: str) -> "Setting":
        return replace(self, palette=self.palette.repainted(changes))

    def colour(self, text: str | None) -> Material | None:
        if text is None:
            return None
        material = self.palette.material(text, self.turn).shaded(self.mottle)
        return material.aged() if self.worn else material


class Kit:
    """Every `<symbol>` of a folder of SVG files, by id."""

    def __init__(self, folder: Path):
        self.pieces: dict[str, Element] = {}
        for file in sorted(folder.glob("*.svg")):
            try:
                root = ElementTree.parse(file).getroot()
            except ElementTree.ParseError as error:
                raise ValueError(f"{file.name}: {error}") from None
            for element in root.iter():
                element.tag = element.tag.rpartition("}")[2]
            for symbol in root:
                if self.pieces.setdefault(symbol.attrib["id"], symbol) is not symbol:
                    raise ValueError(f"{file.name}: a second piece named '{symbol.get('id')}'")
                if "when" in root.attrib:
                    symbol.attrib.setdefault("when", root.attrib["when"])

    def used_by(self, text: str) -> list[str]:
        """The source of each piece that the text names, and of those that they name in turn."""
        sources: dict[str, str] = {}
        pending = [text]
        while pending:
            for name in set(re.findall(r"[\w-]+", pending.pop())) & self.pieces.keys() - sources.keys():
                sources[name] = self._source(name)
                pending.append(sources[name])
        return sorted(sources.values())

    @functools.cache
    def _source(self, name: str) -> str:
        return ElementTree.tostring(self.pieces[name], encoding="unicode").strip()

    def build(self, element: Element, setting: Setting) -> Assembly:
        return Assembly(setting.frame, list(self._parts(element, setting)))

    def _parts(self, element: Element, outer: Setting) -> Iterator[Solid | Assembly]:
        if not outer.shows(element):
            return
        plane = next((name for name in _PLANES if name in element.attrib), None)
        setting = replace(outer, palette=outer.palette.repainted(element.get("paint", "")), plane=plane or outer.plane,
                          material=element.get("class", outer.material))
        lift = moved(times(_PLANES[plane].z, numbers(element.get(plane))[0])) if plane else Frame()
        for index, placement in _copies(element, outer.chance):
            mottle = float(element.get("mottle", 0)) * outer.chance.uniform(-1, 1)
            copy = replace(setting, frame=outer.frame @ placement @ lift, mottle=outer.mottle + mottle,
                           turn=outer.turn * int(element.get("stride", 1)) + index + int(element.get("pick", 0)))
            if element.tag in _SOLIDS:
                yield _SOLIDS[element.tag](element, copy)
            else:
                yield from self._container(element, copy, layered=plane is not None)

    def _container(self, element: Element, setting: Setting, layered: bool) -> list[Solid | Assembly]:
        if element.tag == "use":
            parts = self._piece(setting.palette.piece(element.attrib["href"], setting.turn), setting)
        elif element.tag in ("g", "symbol"):
            parts = [part for child in element for part in self._parts(child, setting)]
        else:
            raise ValueError(f"unknown element <{element.tag}>")
        window = _shape(element, setting, outlines.path(element.get("clip"))) if "clip" in element.attrib else None
        # These are sorted as one, along their own axes. The parts of a plain group mingle with their neighbours.
        whole = layered or window or element.tag == "use" or element.attrib.keys() & {"opacity", *_ROTATIONS}
        if not (whole and parts):
            return parts
        return [Assembly(setting.frame, parts, layered, window, float(element.get("opacity", 1)))]

    def _piece(self, name: str, setting: Setting) -> list[Solid | Assembly]:
        if name == "none":
            return []
        if name not in self.pieces:
            raise ValueError(f"unknown piece '{name}'")
        try:
            return list(self._parts(self.pieces[name], replace(setting, material="main", plane="front")))
        except (KeyError, TypeError, ValueError) as error:
            raise ValueError(f"{name}: {error}") from error


def _triple(text: str) -> list[float]:
    values = numbers(text)
    return values * 3 if len(values) == 1 else (values + [0])[:3]


def _copies(element: Element, chance: random.Random) -> Iterator[tuple[int, Frame]]:
    """The number and placement of each copy that the element's attributes ask for."""
    get = element.get
    own = Frame()
    for name, axis in _ROTATIONS.items():
        if name in element.attrib:
            own @= rotated(axis, float(get(name)))
    own @= scaled(*_triple(get("scale", "1")))
    mirrors = [Frame()]
    for axis in get("mirror", ""):
        mirrors += [_MIRRORS[axis] @ mirror for mirror in mirrors]
    rows = [_series(get(name), lambda step, n: moved(times((*step, 0, 0)[:3], n))) for name in ("repeat", "rows")]
    ring = _series(get("ring"), lambda step, n: rotated("y", step[0] * n))
    fan = _series(get("fan"), lambda step, n: rotated("z", step[0] * n))
    for (m, mirror), (i, across), (j, up), (k, round_), (n, spread) in itertools.product(
            *map(enumerate, (mirrors, *rows, ring, fan))):
        at = [value + reach * chance.uniform(-1, 1)
              for value, reach in zip(_triple(get("at", "0")), _triple(get("scatter", "0")))]
        shrink = chance.random()
        size = scaled(*(1 - most * shrink for most in _triple(get("vary", "0"))))
        yield m + i + j + k + n, mirror @ across @ up @ moved(tuple(at)) @ round_ @ spread @ own @ size


def _series(text: str | None, nth: Callable[[list[float], int], Frame]) -> list[Frame]:
    if text is None:
        return [Frame()]
    count, *step = numbers(text)
    return [nth(step, index) for index in range(int(count))]


def _box(element: Element, setting: Setting) -> Solid:
    """A span is "low high", or one number for that far on both sides of the origin."""
    spans = [numbers(element.attrib[axis]) for axis in "xyz"]
    spans = [sorted(span if len(span) == 2 else [-span[0], span[0]]) for span in spans]
    return Box(setting.frame, setting.colour(setting.material), tuple(spans), float(element.get("r", 0)))


def _ball(element: Element, setting: Setting) -> Solid:
    return Ball(setting.frame @ scaled(*_triple(element.attrib["r"])), setting.colour(setting.material))


def _lathe(element: Element, setting: Setting) -> Solid:
    return Lathe(setting.frame, setting.colour(setting.material), outlines.path(element.attrib["d"])[0],
                 setting.colour(element.get("inside")), int(element.get("ribs", 0)),
                 setting.colour(element.get("stripe", "paper")), numbers(element.get("stripes", "")))


def _rod(element: Element, setting: Setting) -> Solid:
    joints = [tuple(_triple(joint)) for joint in element.attrib["points"].split(",")]
    return Rod(setting.frame, setting.colour(setting.material), joints, numbers(element.get("r", "1")))


def _glow(element: Element, setting: Setting) -> Solid:
    return Glow(setting.frame, setting.colour(element.get("class", "glow")), float(element.attrib["r"]))


def _shape(element: Element, setting: Setting, runs: list[Polygon] | None = None) -> Solid:
    get = element.get
    levels = numbers(get(setting.plane, "0"))
    return Shape(setting.frame @ _PLANES[setting.plane], setting.colour(setting.material),
                 runs or outlines.shape(element), depth=levels[-1] - levels[0],
                 filled="class" in element.attrib or "stroke" not in element.attrib,
                 stroke=setting.colour(get("stroke")), stroke_width=float(get("stroke-width", 1)) * bool(get("stroke")),
                 opacity=float(get("opacity", 1)), softness=float(get("soft", 0)), fade=setting.colour(get("fade")))


_SOLIDS = {"box": _box, "ball": _ball, "lathe": _lathe, "rod": _rod, "glow": _glow,
           **dict.fromkeys(("path", "rect", "circle", "ellipse"), _shape)}
