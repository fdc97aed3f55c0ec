"""Finds each slot a place for its price tag: on the piece, clear of the HUD and of every other tag."""

import math

from .space import Point, Rect

# What no screen shape crops and no button round the edge of the screen covers.
SAFE = Rect(-710, -350, 710, 310)
_BETWEEN_BOTTOM_BUTTONS = Rect(-410, 330, 450, 370)
_CLEARANCE = (190, 110)  # across and down, between two tags
_STEP = 20
_SPOTS = [(x, y) for zone in (SAFE, _BETWEEN_BOTTOM_BUTTONS)
          for x in range(zone.left, zone.right + 1, _STEP) for y in range(zone.top, zone.bottom + 1, _STEP)]


def _free(taken: list[Point]) -> list[Point]:
    return [(x, y) for x, y in _SPOTS
            if all(abs(x - other[0]) >= _CLEARANCE[0] or abs(y - other[1]) >= _CLEARANCE[1] for other in taken)]


def nearest(wish: Point, taken: list[Point]) -> Point:
    return min(_free(taken), key=lambda spot: math.dist(spot, wish))


def barest(surface: Rect, furniture: list[Rect], taken: list[Point]) -> Point:
    """The spot on a wall or floor that lies farthest from all furniture, and for choice near the middle."""

    def merit(spot: Point) -> tuple[float, float]:
        gaps = (math.dist(spot, piece.nearest(spot)) + 0.1 * math.dist(spot, piece.centre) for piece in furniture)
        return -math.dist(spot, surface.nearest(spot)), min(gaps) - 0.04 * abs(spot[0])

    return max(_free(taken), key=merit)
