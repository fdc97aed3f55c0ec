"""The few forms that every piece is made of. Each knows its extent and paints itself in perspective."""

import itertools
import math
from dataclasses import dataclass
from functools import cached_property

from .canvas import Canvas
from .materials import Material
from .space import (EYE, Frame, Polygon, Rect, Vec, area, circle, dot, hull, minus, mix, project, scale_at, unit,
                    wound)

_SPHERE = [(x * math.cos(tilt), math.sin(tilt), z * math.cos(tilt))
           for tilt in (math.pi * step / 12 for step in range(-6, 7)) for x, z in circle((0, 0), 1, 1, 24)]


@dataclass(eq=False)
class Solid:
    frame: Frame
    material: Material

    def local_points(self) -> list[Vec]:
        raise NotImplementedError

    def paint(self, canvas: Canvas) -> None:
        raise NotImplementedError

    @property
    def has_volume(self) -> bool:
        return True

    @cached_property
    def points(self) -> list[Vec]:
        """Enough points of its surface, in the room, to stand for its extent."""
        return [self.frame.place(point) for point in self.local_points()]

    @cached_property
    def silhouette(self) -> list[Polygon]:
        """Polygons whose union it covers on screen."""
        return [hull(map(project, self.points))]

    @cached_property
    def bounds(self) -> Rect:
        return Rect.around(itertools.chain(*self.silhouette))

    @cached_property
    def eye(self) -> Vec:
        return self.frame.inverse().place(EYE)

    @property
    def scale(self) -> float:
        """Canvas units to one of its own."""
        return scale_at(self.points[0]) * self.frame.magnification()

    def edges(self) -> list[Polygon]:
        """The faces of a line drawing, from back to front."""
        return self.silhouette

    def on_screen(self, points: list[Vec]) -> Polygon:
        return [project(self.frame.place(point)) for point in points]

    def lit(self, normal: Vec) -> Material:
        return self.material.facing(unit(self.frame.direction(normal)))


def sheen(canvas: Canvas, material: Material) -> str:
    """The gradient of a flat face."""
    if material.finish == "polish":
        return canvas.linear([(0, material.hex(0.1)), (0.3, material.hex(0.4)), (1, material.hex(-0.18))], (1, 0.7))
    return canvas.linear([(0, material.hex(0.05)), (1, material.hex(-0.07))], (0.35, 1))


def _roundness(canvas: Canvas, material: Material) -> str:
    """The gradient across an upright round thing."""
    if material.finish == "lit":
        return canvas.linear([(0, material.hex(-0.04)), (0.45, material.hex(0.7)), (1, material.hex(-0.08))], (1, 0))
    shine = 0.55 if material.finish == "polish" else 0.17
    return canvas.linear([(0, material.hex(-0.08)), (0.26, material.hex(shine)), (0.55, material.hex()),
                          (1, material.hex(-0.3))], (1, 0))


@dataclass(eq=False)
class Box(Solid):
    """Crisp and planed without a radius, padded with one."""

    spans: tuple[list[float], ...]
    radius: float

    def local_points(self) -> list[Vec]:
        if not self.radius:
            return list(itertools.product(*self.spans))
        radii = [min(self.radius, (high - low) / 2) for low, high in self.spans]
        return [tuple((high - r if way >= 0 else low + r) + way * r
                      for way, r, (low, high) in zip(direction, radii, self.spans)) for direction in _SPHERE]

    def _faces(self) -> list[tuple[Vec, list[Vec]]]:
        """The normal and corners of each face in view; a face's first edge is one of its long ones."""
        faces = []
        for axis, (low, high) in enumerate(self.spans):
            if low <= self.eye[axis] <= high:
                continue
            level, way = (high, 1) if self.eye[axis] > high else (low, -1)
            short, long = sorted({0, 1, 2} - {axis}, key=lambda other: self.spans[other][1] - self.spans[other][0])
            corners = [{axis: level, long: self.spans[long][u], short: self.spans[short][v]}
                       for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))]
            faces.append((tuple(way * (other == axis) for other in range(3)), [(c[0], c[1], c[2]) for c in corners]))
        return faces

    def edges(self) -> list[Polygon]:
        return self.silhouette if self.radius else [self.on_screen(corners) for _, corners in self._faces()]

    def paint(self, canvas: Canvas) -> None:
        if self.radius:
            return self._paint_padded(canvas)
        canvas.fill(self.silhouette, self.material.hex(-0.1), stroke=self.material.hex(-0.22), stroke_width=1.6)
        for normal, corners in self._faces():
            face, material = self.on_screen(corners), self.lit(normal)
            canvas.fill([face], sheen(canvas, material), stroke=material.hex(0.12), stroke_width=0.8)
            if material.finish == "grain":
                _paint_grain(canvas, face, material)

    def _paint_padded(self, canvas: Canvas) -> None:
        thinnest = min(high - low for low, high in self.spans)
        softness = min(self.radius, thinnest / 2) * self.scale
        outline = self.silhouette[0] + self.silhouette[0][:1]
        with canvas.group(clip_path=canvas.clip(self.silhouette)):
            canvas.fill(self.silhouette, self.material.hex(-0.06))
            with canvas.group(filter=canvas.blur(max(softness * 0.3, 0.6), self.bounds)):
                for normal, corners in self._faces():
                    canvas.fill([self.on_screen(corners)], sheen(canvas, self.lit(normal)))
                paint_rim(canvas, [outline], self.material, softness * 0.7)
        canvas.line([outline], self.material.hex(-0.3), 1, 0.55)


def paint_rim(canvas: Canvas, runs: list[Polygon], material: Material, width: float) -> None:
    """Light along the upper left and shade along the lower right; blurred and clipped, it rounds a shape."""
    for shift, amount, opacity in ((0.35, 0.4, 0.5), (-0.3, -0.4, 0.55)):
        canvas.line([[(x + shift * width * 0.6, y + shift * width) for x, y in run] for run in runs],
                    canvas.linear([(0, material.hex(amount), opacity * (amount > 0)),
                                   (1, material.hex(amount), opacity * (amount < 0))], (0.3, 1)), width)


def _paint_grain(canvas: Canvas, face: Polygon, material: Material) -> None:
    count = min(int(math.dist(face[0], face[3]) / 7), 14)
    streaks = []
    for index in range(count):
        across, begin = (index + 0.3 + index * 0.618 % 0.5) / count, index * 0.377 % 0.45
        ends = mix(face[0], face[3], across), mix(face[1], face[2], across)
        streaks.append([mix(*ends, begin + 0.03), mix(*ends, begin + 0.3 + index * 0.29 % 0.22)])
    if streaks:
        canvas.line(streaks, material.hex(-0.3), 1, 0.22)


@dataclass(eq=False)
class Ball(Solid):
    """The unit sphere, stretched by its frame."""

    def local_points(self) -> list[Vec]:
        return _SPHERE

    def paint(self, canvas: Canvas) -> None:
        shine, shade = {"polish": (0.7, -0.3), "lit": (0.9, -0.04)}.get(self.material.finish, (0.25, -0.27))
        stops = [(0, self.material.hex(shine)), (0.5, self.material.hex()), (1, self.material.hex(shade))]
        canvas.fill(self.silhouette, canvas.radial(stops, (0.36, 0.28), 0.78))


@dataclass(eq=False)
class Lathe(Solid):
    """A profile of (radius, height) points, listed from the bottom up, turned about the y axis."""

    profile: Polygon
    inside: Material | None
    ribs: int
    stripe: Material | None
    stripes: list[float]  # the heights between which each lies

    def _ring(self, radius: float, height: float) -> list[Vec]:
        return [(x, height, z) for x, z in circle((0, 0), radius, radius, 16 if radius < 6 else 40)]

    def local_points(self) -> list[Vec]:
        return [point for radius, height in self.profile for point in self._ring(radius, height)]

    @cached_property
    def _rings(self) -> list[Polygon]:
        return [self.on_screen(self._ring(*point)) for point in self.profile]

    @cached_property
    def silhouette(self) -> list[Polygon]:
        return [hull(low + high) for low, high in zip(self._rings, self._rings[1:])]

    def _end_in_view(self) -> tuple[int, int] | None:
        """The index of the ring whose cap is seen, and which way that faces."""
        return (-1, 1) if self.eye[1] > self.profile[-1][1] else (0, -1) if self.eye[1] < self.profile[0][1] else None

    def _near_half(self, height: float) -> Polygon:
        low, high = next(pair for pair in zip(self.profile, self.profile[1:]) if pair[1][1] >= height)
        radius = mix(low, high, (height - low[1]) / (high[1] - low[1] or 1))[0]
        angles = (math.atan2(self.eye[2], self.eye[0]) + math.pi * step / 20 for step in range(-10, 11))
        return self.on_screen([(radius * math.cos(angle), height, radius * math.sin(angle)) for angle in angles])

    def _ribs_in_view(self) -> list[Polygon]:
        return [self.on_screen([(x * radius, height, z * radius) for radius, height in self.profile])
                for x, z in circle((0, 0), 1, 1, self.ribs) if dot((x, 0, z), unit(self.eye)) > 0.1]

    def paint(self, canvas: Canvas) -> None:
        bands = sorted(zip(self.profile, self.profile[1:], self.silhouette),
                       key=lambda band: -abs((band[0][1] + band[1][1]) / 2 - self.eye[1]))
        canvas.fill(self.silhouette, self.material.hex(), stroke=self.material.hex(-0.22), stroke_width=1.2)
        for low, high, outline in bands:
            upward = (low[0] - high[0]) / (math.dist(low, high) or 1)
            if low[1] != high[1]:
                canvas.fill([outline], _roundness(canvas, self.material.facing((0, upward * 0.7, 0))))
            elif upward * (self.eye[1] - low[1]) > 0:
                canvas.fill([outline], sheen(canvas, self.lit((0, upward, 0))))
        for low, high in zip(self.stripes[::2], self.stripes[1::2]):
            canvas.fill([self._near_half(low) + self._near_half(high)[::-1]], _roundness(canvas, self.stripe))
        if self.ribs:
            canvas.line(self._ribs_in_view(), self.material.hex(-0.35), 0.6 * self.scale, 0.6)
        if end := self._end_in_view():
            radius, height = self.profile[end[0]]
            canvas.fill([self._rings[end[0]]], sheen(canvas, self.lit((0, end[1], 0))))
            if self.inside:
                canvas.fill([self.on_screen(self._ring(radius * 0.87, height))], sheen(canvas, self.inside))


@dataclass(eq=False)
class Rod(Solid):
    """A round bar through some points, which may taper from its first radius to its last."""

    joints: list[Vec]
    radii: list[float]

    def local_points(self) -> list[Vec]:
        return [(x + dx, y, z + dz) for x, y, z in self.joints for dx, dz in circle((0, 0), *self.radii[:1] * 2, 4)]

    def _lengths(self, thickness: float, shift: float) -> list[Polygon]:
        discs = []
        for index, (x, y) in enumerate(self.on_screen(self.joints)):
            share = index / (len(self.joints) - 1)
            r = (self.radii[0] + (self.radii[-1] - self.radii[0]) * share) * self.scale
            discs.append(circle((x + r * shift, y + r * shift), r * thickness, r * thickness, 12))
        return [hull(a + b) for a, b in zip(discs, discs[1:])]

    @cached_property
    def silhouette(self) -> list[Polygon]:
        return self._lengths(1, 0)

    def paint(self, canvas: Canvas) -> None:
        canvas.fill(self.silhouette, self.material.hex(-0.2))
        canvas.fill(self._lengths(0.68, -0.2), self.material.hex())
        canvas.fill(self._lengths(0.25, -0.35), self.material.hex(0.5 if self.material.finish == "polish" else 0.14))


@dataclass(eq=False)
class Glow(Solid):
    """The haze round a light."""

    radius: float

    @property
    def has_volume(self) -> bool:
        return False

    def local_points(self) -> list[Vec]:
        return [(0, 0, 0)]

    @cached_property
    def silhouette(self) -> list[Polygon]:
        return [circle(project(self.points[0]), self.radius * self.scale, self.radius * self.scale)]

    def edges(self) -> list[Polygon]:
        return []

    def paint(self, canvas: Canvas) -> None:
        colour = self.material.hex()
        canvas.fill(self.silhouette, canvas.radial([(0, colour, 0.5), (0.4, colour, 0.2), (1, colour, 0)]))


@dataclass(eq=False)
class Shape(Solid):
    """An SVG shape in the xy plane of its frame: a drawing, or with a depth a slab cut to that outline."""

    runs: list[Polygon]
    depth: float
    filled: bool
    stroke: Material | None
    stroke_width: float
    opacity: float
    softness: float
    fade: Material | None

    @property
    def has_volume(self) -> bool:
        return self.depth > 0

    def local_points(self) -> list[Vec]:
        return [(x, y, z) for z in {0, self.depth} for run in self.runs for x, y in run]

    @cached_property
    def face(self) -> list[Polygon]:
        level = self.depth if self.eye[2] > self.depth / 2 else 0
        return [self.on_screen([(x, y, level) for x, y in run]) for run in self.runs]

    @cached_property
    def _sides(self) -> list[tuple[Vec, Polygon]]:
        """The normal and outline of each facet in view, the farthest first. Later runs are holes in the first."""
        facets = []
        for index, run in enumerate(self.runs if self.depth else []):
            way = 1 if (area(run) > 0) == (index == 0) else -1
            for a, b in zip(run, run[1:] + run[:1]):
                normal, middle = (way * (b[1] - a[1]), way * (a[0] - b[0]), 0), (*mix(a, b, 0.5), self.eye[2])
                if dot(normal, minus(self.eye, middle)) > 0:
                    quad = self.on_screen([(*a, 0), (*b, 0), (*b, self.depth), (*a, self.depth)])
                    facets.append((math.dist(self.eye, middle), normal, quad))
        return [facet[1:] for facet in sorted(facets, reverse=True)]

    @cached_property
    def silhouette(self) -> list[Polygon]:
        if not self.depth:
            return self.face
        holes = [wound(run)[::-1] for run in self.face[1:]]
        return [wound(self.face[0]), *holes, *(wound(quad) for _, quad in self._sides)]

    @cached_property
    def bounds(self) -> Rect:
        return Rect.around(itertools.chain(*self.silhouette)).grown(self.stroke_width * self.scale / 2 + 0.1)

    def edges(self) -> list[Polygon]:
        return self.silhouette if self.opacity > 0.8 else []

    def paint(self, canvas: Canvas) -> None:
        normal = (0, 0, 1 if self.eye[2] > self.depth / 2 else -1)
        for side, quad in self._sides:
            colour = self.lit(side).hex(-0.04)
            canvas.fill([quad], colour, stroke=colour, stroke_width=0.8)
        if self.filled:
            self._paint_face(canvas, self.lit(normal) if self.depth or abs(self.frame.z[1]) < 0.5 else self.material)
        if self.stroke:
            canvas.line(self.face, self.stroke.hex(), self.stroke_width * self.scale, self.opacity)

    def _paint_face(self, canvas: Canvas, material: Material) -> None:
        paint = canvas.linear([(0, material.hex()), (1, self.fade.hex())]) if self.fade else sheen(canvas, material)
        canvas.fill(self.face, paint, fill_rule="evenodd", fill_opacity=self.opacity,
                    stroke=material.hex(0.12) if self.depth else None)
        if self.softness:
            width = self.softness * self.scale
            with canvas.group(clip_path=canvas.clip(self.face)):
                with canvas.group(filter=canvas.blur(width * 0.35, self.bounds)):
                    paint_rim(canvas, self.face, material, width)
            canvas.line(self.face, material.hex(-0.3), 1, 0.5)
