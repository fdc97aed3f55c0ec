"""The space that all rooms share, and the one camera that looks into it.

A room is measured in centimetres from the middle of the back wall's foot: x to the right, y up, z towards the
viewer. The screen is measured in canvas units from its centre, y down as in SVG.
"""

import math
from collections.abc import Iterable, Sequence
from typing import NamedTuple

Point = tuple[float, float]
Vec = tuple[float, float, float]
Polygon = list[Point]

EYE: Vec = (0, 180, 760)
WALL_SCALE = 2.45  # canvas units to a centimetre, on the back wall
HORIZON = -282.0
NEAREST = 60.0  # centimetres from the eye; nothing is drawn closer


def scale_at(point: Vec) -> float:
    """Canvas units to a centimetre at that depth."""
    return WALL_SCALE * EYE[2] / max(EYE[2] - point[2], NEAREST)


def project(point: Vec) -> Point:
    scale = scale_at(point)
    return (point[0] - EYE[0]) * scale, HORIZON - (point[1] - EYE[1]) * scale


def dot(a: Vec, b: Vec) -> float:
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a: Vec, b: Vec) -> Vec:
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def minus(a: Vec, b: Vec) -> Vec:
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def times(a: Vec, factor: float) -> Vec:
    return a[0] * factor, a[1] * factor, a[2] * factor


def unit(a: Vec) -> Vec:
    return times(a, 1 / (math.hypot(*a) or 1))


def mix(a: Sequence[float], b: Sequence[float], share: float) -> tuple:
    return tuple(p + (q - p) * share for p, q in zip(a, b))


class Frame(NamedTuple):
    """A placement in space: where its three axes point and where its origin lies."""

    x: Vec = (1, 0, 0)
    y: Vec = (0, 1, 0)
    z: Vec = (0, 0, 1)
    origin: Vec = (0, 0, 0)

    def place(self, point: Vec) -> Vec:
        (x, y, z, o), (a, b, c) = self, point
        return (x[0] * a + y[0] * b + z[0] * c + o[0], x[1] * a + y[1] * b + z[1] * c + o[1],
                x[2] * a + y[2] * b + z[2] * c + o[2])

    def direction(self, vector: Vec) -> Vec:
        return minus(self.place(vector), self.origin)

    def __matmul__(self, inner: "Frame") -> "Frame":
        return Frame(*map(self.direction, inner[:3]), self.place(inner.origin))

    def inverse(self) -> "Frame":
        rows = cross(self.y, self.z), cross(self.z, self.x), cross(self.x, self.y)
        volume = dot(self.x, rows[0])
        turned = Frame(*(times(column, 1 / volume) for column in zip(*rows)))
        return turned._replace(origin=turned.place(times(self.origin, -1)))

    def magnification(self) -> float:
        return abs(dot(self.x, cross(self.y, self.z))) ** (1 / 3)


def moved(offset: Vec) -> Frame:
    return Frame(origin=offset)


def scaled(x: float, y: float, z: float) -> Frame:
    return Frame((x, 0, 0), (0, y, 0), (0, 0, z))


def rotated(axis: str, degrees: float) -> Frame:
    """About x the top leans to the viewer, about y the front turns right, about z the top leans left."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return {"x": Frame(y=(0, c, s), z=(0, -s, c)), "y": Frame(x=(c, 0, -s), z=(s, 0, c)),
            "z": Frame(x=(c, s, 0), y=(-s, c, 0))}[axis]


class Rect(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points: Iterable[Point]) -> "Rect":
        xs, ys = zip(*points)
        return Rect(min(xs), min(ys), max(xs), max(ys))

    @property
    def size(self) -> Point:
        return self.right - self.left, self.bottom - self.top

    @property
    def centre(self) -> Point:
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def corners(self) -> Polygon:
        return [(self.left, self.top), (self.right, self.top), (self.right, self.bottom), (self.left, self.bottom)]

    def grown(self, margin: float) -> "Rect":
        return Rect(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def overlaps(self, other: "Rect") -> bool:
        return (self.left < other.right and other.left < self.right and self.top < other.bottom
                and other.top < self.bottom)

    def nearest(self, point: Point) -> Point:
        return min(max(point[0], self.left), self.right), min(max(point[1], self.top), self.bottom)


# All that any screen from 4:3 to 21:9 shows.
STAGE = Rect(-1280, -720, 1280, 720)


def hull(points: Iterable[Point]) -> Polygon:
    """The convex hull; all hulls wind the same way, so several fill as their union."""
    ordered = sorted(set(points))

    def half(run: Iterable[Point]) -> Polygon:
        chain: Polygon = []
        for x, y in run:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(ordered) + half(reversed(ordered)) or ordered


def area(polygon: Polygon) -> float:
    """Signed: positive for the winding of `hull`."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(polygon, polygon[1:] + polygon[:1])) / 2


def wound(polygon: Polygon) -> Polygon:
    return polygon if area(polygon) >= 0 else polygon[::-1]


def circle(centre: Point, rx: float, ry: float, steps: int = 32) -> Polygon:
    angles = (math.tau * step / steps for step in range(steps))
    return [(centre[0] + rx * math.cos(angle), centre[1] + ry * math.sin(angle)) for angle in angles]
