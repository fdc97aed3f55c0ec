"""Finds each slot a place for its price tag: on the piece, clear of the HUD and of every other tag."""

import math

from .space import Point, Rect

# What no screen shape crops, and neither the top bar nor the bottom corners cover.
SAFE = Rect(-790, -350, 790, 330)
_CLEARANCE = (190, 120)  # across and down, between two tags
_STEP = 20


def _crowds(a: Point, b: Point) -> bool:
    return abs(a[0] - b[0]) < _CLEARANCE[0] and abs(a[1] - b[1]) < _CLEARANCE[1]


def _spots() -> list[Point]:
    return [(x, y) for x in range(SAFE.left, SAFE.right + 1, _STEP) for y in range(SAFE.top, SAFE.bottom + 1, _STEP)]


def nearest_free(wish: Point, taken: list[Point]) -> Point:
    free = [spot for spot in _spots() if not any(_crowds(spot, other) for other in taken)]
    return min(free, key=lambda spot: math.dist(spot, wish))


def barest(surface: Rect, furniture: list[Rect]) -> Point:
    """The spot on a wall or floor that lies farthest from all furniture."""

    def room_around(spot: Point) -> float:
        gaps = (math.dist(spot, piece.nearest(spot)) + 0.1 * math.dist(spot, piece.centre) for piece in furniture)
        return min(gaps) - 0.04 * abs(spot[0])

    return max((spot for spot in _spots() if surface.nearest(spot) == spot), key=room_around)
