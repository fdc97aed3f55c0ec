"""Solids put together, and the order in which they must be painted so that near hides far."""

import itertools
from collections.abc import Iterator, Sequence
from dataclasses import dataclass
from functools import cached_property

from .solids import Solid
from .space import EYE, Frame, Rect, Vec

Extent = list[tuple[float, float]]


@dataclass(eq=False)
class Assembly:
    """Parts that are painted together: as listed when `layered`, else by depth along the axes of `frame`."""

    frame: Frame
    parts: list["Solid | Assembly"]
    layered: bool = False
    window: Solid | None = None  # only what lies within its outline shows
    opacity: float = 1

    def solids(self) -> Iterator[Solid]:
        """All that make up its extent."""
        for part in [self.window] if self.window else self.parts:
            yield from part.solids() if isinstance(part, Assembly) else [part]

    @cached_property
    def points(self) -> list[Vec]:
        return [point for solid in self.solids() for point in solid.points]

    @cached_property
    def bounds(self) -> Rect:
        return Rect.around(corner for solid in self.solids() for corner in solid.bounds.corners())

    def in_order(self) -> list["Solid | Assembly"]:
        return self.parts if self.layered else [self.parts[index] for index in depth_order(self.parts, self.frame)]


def extent(points: Sequence[Vec]) -> Extent:
    return [(min(values), max(values)) for values in zip(*points)]


def depth_order(parts: Sequence["Solid | Assembly"], frame: Frame = Frame()) -> list[int]:
    """Indices from the back to the front. Parts that nothing tells apart stay as listed."""
    inverse = frame.inverse()
    eye = inverse.place(EYE)
    extents = [extent([inverse.place(point) for point in part.points]) for part in parts]
    behind: list[list[int]] = [[] for _ in parts]
    for a, b in itertools.combinations(range(len(parts)), 2):
        if parts[a].bounds.overlaps(parts[b].bounds):
            verdict = _nearer(extents[a], extents[b], eye)
            if verdict:
                behind[a if verdict > 0 else b].append(b if verdict > 0 else a)
    order: list[int] = []
    seen: set[int] = set()

    def visit(index: int) -> None:
        if index not in seen:
            seen.add(index)
            for other in behind[index]:
                visit(other)
            order.append(index)

    for index in range(len(parts)):
        visit(index)
    return order


def _nearer(a: Extent, b: Extent, eye: Vec) -> int:
    """1 when `a` hides `b`, -1 when `b` hides `a`, 0 when neither can.

    A plane between the two decides. Parts that run into each other are parted where they overlap least.
    """
    planes = []
    for (a_low, a_high), (b_low, b_high), viewpoint in zip(a, b, eye):
        a_above, b_above = b_high - a_low, a_high - b_low
        if abs(a_above - b_above) < 1e-6:
            planes.append((max(a_above, 0), -1))
        elif a_above < b_above:
            planes.append((a_above, 1 if viewpoint > (a_low + b_high) / 2 else -1))
        else:
            planes.append((b_above, -1 if viewpoint > (b_low + a_high) / 2 else 1))
    verdicts = {verdict for overlap, verdict in planes if overlap < 0.01}
    return 0 if len(verdicts) > 1 else min(planes)[1]
