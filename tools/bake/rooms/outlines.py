"""Turns SVG shapes into runs of points, which unlike curves can be put into perspective."""

import functools
import math
import re
from xml.etree.ElementTree import Element

from .space import Point, Polygon, circle, mix

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7}
_CURVE_STEPS = 10


def numbers(text: str) -> list[float]:
    return [float(number) for number in re.findall(_NUMBER, text)]


def _bezier(controls: list[Point]) -> Polygon:
    def at(share: float) -> Point:
        points = controls
        while len(points) > 1:
            points = [mix(a, b, share) for a, b in zip(points, points[1:])]
        return points[0]

    return [at(step / _CURVE_STEPS) for step in range(1, _CURVE_STEPS + 1)]


def _arc(start: Point, end: Point, rx: float, ry: float, large: bool, sweep: bool) -> Polygon:
    dx, dy = (start[0] - end[0]) / 2 / rx, (start[1] - end[1]) / 2 / ry
    reach = math.hypot(dx, dy)
    if reach > 1:
        rx, ry, dx, dy, reach = rx * reach, ry * reach, dx / reach, dy / reach, 1
    offset = math.sqrt(1 - reach**2) / reach * (-1 if large == sweep else 1)
    cx, cy = offset * dy, -offset * dx
    first = math.atan2(dy - cy, dx - cx)
    span = (math.atan2(-dy - cy, -dx - cx) - first) % math.tau - (0 if sweep else math.tau)
    x, y = mix(start, end, 0.5)
    steps = 2 * _CURVE_STEPS
    angles = (first + span * step / steps for step in range(1, steps + 1))
    return [(x + rx * (cx + math.cos(angle)), y + ry * (cy + math.sin(angle))) for angle in angles]


def _segment(command: str, values: list[float], pen: Point) -> Polygon:
    kind = command.upper()
    x, y = pen if command.islower() else (0, 0)
    if kind == "H":
        return [(x + values[0], pen[1])]
    if kind == "V":
        return [(pen[0], y + values[0])]
    if kind == "A":
        return _arc(pen, (x + values[5], y + values[6]), values[0], values[1], bool(values[3]), not values[4])
    points = [(x + a, y + b) for a, b in zip(values[::2], values[1::2])]
    return points if len(points) == 1 else _bezier([pen, *points])


@functools.cache
def path(data: str) -> list[Polygon]:
    """One run for each subpath; a closed one ends on its first point. Sweep 1 is clockwise as seen, with y up."""
    runs: list[Polygon] = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        if command in "Zz":
            runs[-1].append(runs[-1][0])
            continue
        values, count = numbers(text), _ARGUMENTS.get(command.upper())
        if not count or not values or len(values) % count:
            raise ValueError(f"bad path command '{command}{text}'")
        for index in range(0, len(values), count):
            points = _segment(command, values[index:index + count], runs[-1][-1] if runs else (0, 0))
            if command in "Mm" and index == 0:
                runs.append([])
            runs[-1] += points
    return runs


def rounded_rect(x: float, y: float, width: float, height: float, radius: float) -> Polygon:
    if not radius:
        return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    r = min(radius, width / 2, height / 2)
    centres = [(x + width - r, y + height - r), (x + r, y + height - r), (x + r, y + r), (x + width - r, y + r)]
    ring = circle((0, 0), r, r, 24)
    return [(cx + ring[step % 24][0], cy + ring[step % 24][1])
            for corner, (cx, cy) in enumerate(centres) for step in range(corner * 6, corner * 6 + 7)]


@functools.cache
def shape(element: Element) -> list[Polygon]:
    """The runs of a path, rect, circle or ellipse."""
    if element.tag == "path":
        return path(element.attrib["d"])

    def get(*names: str) -> list[float]:
        return [float(element.get(name, 0)) for name in names]

    if element.tag == "rect":
        run = rounded_rect(*get("x", "y", "width", "height", "rx"))
    else:
        rx, ry = get("r", "r") if element.tag == "circle" else get("rx", "ry")
        run = circle(tuple(get("cx", "cy")), rx, ry, 12 if max(rx, ry) < 3 else 24 if max(rx, ry) < 15 else 48)
    return [run + run[:1]]
