"""An SVG document in screen space that is built up shape by shape."""

import contextlib
import math
from collections.abc import Iterable, Iterator

from .space import STAGE, Point, Polygon, Rect


def path_data(polygons: Iterable[Polygon], closed: bool = True) -> str:
    return "".join("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in polygon) + "Z" * closed for polygon in polygons)


def _attributes(values: dict[str, object]) -> str:
    return "".join(f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                   for name, value in values.items() if value is not None)


class Canvas:
    """Collects shapes, shares their definitions, and keeps the bounds of what it was told it covers."""

    def __init__(self) -> None:
        self._definitions: dict[tuple[str, str], str] = {}
        self._body: list[str] = []
        self._covered: list[Point] = []

    def add(self, tag: str, content: str = "", **attributes: object) -> None:
        self._body.append(f"<{tag}{_attributes(attributes)}>{content}</{tag}>")

    def fill(self, polygons: Iterable[Polygon], paint: str, **attributes: object) -> None:
        self.add("path", d=path_data(polygons), fill=paint, **attributes)

    def line(self, runs: Iterable[Polygon], paint: str, width: float, opacity: float = 1, **attributes: object) -> None:
        self.add("path", d=path_data(runs, closed=False), fill="none", stroke=paint, stroke_width=width,
                 stroke_opacity=opacity, **attributes)

    @contextlib.contextmanager
    def group(self, **attributes: object) -> Iterator[None]:
        self._body.append(f"<g{_attributes(attributes)}>")
        yield
        self._body.append("</g>")

    def define(self, tag: str, content: str, **attributes: object) -> str:
        key = tag, f"{_attributes(attributes)}>{content}"
        return f"url(#{self._definitions.setdefault(key, f'd{len(self._definitions)}')})"

    def linear(self, stops: Iterable[tuple], towards: Point = (0, 1), start: Point = (0, 0)) -> str:
        """A gradient across a shape's bounds; a stop is (offset, colour) or (offset, colour, opacity)."""
        return self.define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=towards[0], y2=towards[1])

    def radial(self, stops: Iterable[tuple], centre: Point = (0.5, 0.5), radius: float = 0.5) -> str:
        return self.define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)

    def clip(self, polygons: Iterable[Polygon]) -> str:
        return self.define("clipPath", f'<path d="{path_data(polygons)}" clip-rule="evenodd"/>')

    def effect(self, primitives: str, region: Rect) -> str:
        return self.define("filter", primitives, filterUnits="userSpaceOnUse", x=region.left, y=region.top,
                           width=region.size[0], height=region.size[1], color_interpolation_filters="sRGB")

    def blur(self, amount: float, bounds: Rect) -> str:
        return self.effect(f'<feGaussianBlur stdDeviation="{amount:.1f}"/>', bounds.grown(3 * amount))

    def cover(self, bounds: Rect) -> None:
        self._covered += bounds.corners()

    def bounds(self) -> Rect:
        """What is covered of the stage, on even units so that its centre lies on a whole one."""
        left, top, right, bottom = Rect.around(map(STAGE.nearest, self._covered))
        return Rect(*(2 * math.floor(low / 2) for low in (left, top)),
                    *(2 * math.ceil(high / 2) for high in (right, bottom)))

    def svg(self, view: Rect, density: float = 1) -> str:
        width, height = view.size
        definitions = "".join(f'<{tag} id="{name}"{rest}</{tag}>' for (tag, rest), name in self._definitions.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * density)}" '
                f'height="{round(height * density)}" viewBox="{view.left} {view.top} {width} {height}" '
                f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{"".join(self._body)}</svg>')


def _stops(stops: Iterable[tuple]) -> str:
    return "".join(f"<stop{_attributes(dict(zip(('offset', 'stop_color', 'stop_opacity'), stop)))}/>" for stop in stops)
