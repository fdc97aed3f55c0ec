"""The room itself: its section drawn out towards the viewer, covered with pieces and lit."""

import math
import random
from dataclasses import dataclass

from .canvas import Canvas
from .kit import Setting
from .materials import SHADOW
from .outlines import numbers
from .painting import paint
from .plan import Plan
from .space import STAGE, Frame, Polygon, Rect, Vec, mix, moved, project, rotated, scaled

_DEPTH = 440  # far enough towards the viewer for the floor to leave every screen
_ROOF_DEPTH = 680  # a low roof passes much closer to the eye
_BEYOND = STAGE.grown(4000).corners()
_SEAM = 6  # the floor runs this far under the walls
_SUNLIGHT = "#fff3cf"


@dataclass(frozen=True)
class Surface:
    frame: Frame  # a covering is drawn in its xy plane
    outline: Polygon
    is_ceiling: bool = False
    height: float | None = None  # of a wall with a level top


def _on_screen(*points: Vec) -> Polygon:
    return [project(point) for point in points]


class Shell:
    def __init__(self, plan: Plan):
        self._plan = plan
        section = plan.section
        self.back_wall = _on_screen(*((x, y, 0) for x, y in section))
        self.floor = self._floor(0)
        self._outdoors = plan.palette.piece("outdoors") != "none"
        self.shadow_wall = [] if self._outdoors else self.back_wall  # nothing casts a shadow on the sky
        self.surfaces = [Surface(Frame(), self.back_wall, height=section[1][1] if len(section) == 4 else None)]
        for (ax, ay), (bx, by) in zip(section, section[1:]):
            depth = _DEPTH if ax == bx else _ROOF_DEPTH
            outline = _on_screen((ax, ay, 0), (bx, by, 0), (bx, by, depth), (ax, ay, depth))
            if ax == bx:
                frame = moved((ax, 0, 0)) @ rotated("y", 90 if by > ay else -90)
                self.surfaces.append(Surface(frame, outline, height=max(ay, by)))
            else:
                slope = rotated("z", math.degrees(math.atan2(by - ay, bx - ax)))
                frame = moved((*mix((ax, ay), (bx, by), 0.5), 0)) @ slope @ rotated("x", 90)
                self.surfaces.append(Surface(frame, outline, is_ceiling=True))

    def _floor(self, margin: float) -> Polygon:
        left, right = self._plan.section[0][0] - margin, self._plan.section[-1][0] + margin
        return _on_screen((left, 0, -margin), (right, 0, -margin), (right, 0, _DEPTH), (left, 0, _DEPTH))

    def corners(self) -> list[Polygon]:
        """The lines where two surfaces meet."""
        rays = [_on_screen((x, y, 0), (x, y, _DEPTH)) for x, y in self._plan.section]
        return [self.back_wall + self.back_wall[:1], *(rays if len(rays) < 8 else rays[:2] + rays[-2:])]

    def paint_floor(self, canvas: Canvas, setting: Setting) -> None:
        outline = self._floor(_SEAM)
        canvas.cover(Rect.around(outline))
        with canvas.group(clip_path=canvas.clip([outline])):
            for piece in ("design", "litter"):
                self._cover(canvas, piece, setting, Frame())
            canvas.fill([outline], canvas.linear([(0, SHADOW, 0.16), (0.3, SHADOW, 0), (1, SHADOW, 0.2)]))
            self._paint_corners(canvas, Rect.around(outline))
            self.paint_sunlight(canvas, setting.worn)

    def paint_walls(self, canvas: Canvas, setting: Setting) -> None:
        if self._outdoors:
            with canvas.group(clip_path=canvas.clip([_BEYOND, self.floor])):
                self._cover(canvas, "outdoors", setting, Frame())
        else:  # fills the hairline that is left between two surfaces
            canvas.line([surface.outline for surface in self.surfaces], setting.colour("wall-2").hex(), 3)
        for surface in self.surfaces:
            canvas.cover(Rect.around(surface.outline))
            with canvas.group(clip_path=canvas.clip([surface.outline])):
                self._paint_surface(canvas, surface, setting)
        if not self._outdoors:
            with canvas.group(clip_path=canvas.clip([_BEYOND, self.floor])):
                self._paint_corners(canvas, STAGE)
                self._paint_ambience(canvas, setting.worn)
            for (x, y), way in ((self._plan.section[1], 1), (self._plan.section[-2], -1)):
                self._cover(canvas, "cobwebs", setting, moved((x, y, 0)) @ scaled(way, 1, 1))

    def _paint_surface(self, canvas: Canvas, surface: Surface, setting: Setting) -> None:
        self._cover(canvas, "ceiling" if surface.is_ceiling else "design", setting, surface.frame)
        if not surface.is_ceiling:
            self._cover(canvas, "decay", setting, surface.frame)
        if surface.height:
            self._cover(canvas, "crown", setting, surface.frame @ moved((0, surface.height, 0)))

    def _cover(self, canvas: Canvas, piece: str, setting: Setting, frame: Frame) -> None:
        paint(canvas, self._plan.piece(piece, setting, frame), random.Random(0) if setting.worn else None)

    def _paint_corners(self, canvas: Canvas, region: Rect) -> None:
        with canvas.group(filter=canvas.effect('<feGaussianBlur stdDeviation="20"/>', region)):
            canvas.line(self.corners(), SHADOW, 36, 0.13)

    def _sun_span(self) -> list[float]:
        return numbers(self._plan.root.get("sun", ""))

    def _paint_ambience(self, canvas: Canvas, worn: bool) -> None:
        """Bright round the window, and dimmer towards the edges of the screen."""
        centre = 0.5 + project((sum(self._sun_span()) / 4, 0, 0))[0] / STAGE.size[0]
        stops = [(0, _SUNLIGHT, 0.04 if worn else 0.2), (0.45, _SUNLIGHT, 0), (0.46, SHADOW, 0),
                 (1, SHADOW, 0.3 if worn else 0.1)]
        canvas.fill([STAGE.corners()], canvas.radial(stops, (centre, 0.38), 0.62))

    def paint_sunlight(self, canvas: Canvas, worn: bool) -> None:
        """The panes of a window, cast slantwise across the floor."""
        if not self._sun_span():
            return
        left, right = self._sun_span()
        middle, slant = (left + right) / 2, 0.5 if left + right < 100 else -0.35
        panes = [_on_screen(*((x + slant * z, 0, z) for x, z in ((a, near), (b, near), (b, far), (a, far))))
                 for a, b in ((left, middle - 3), (middle + 3, right)) for near, far in ((50, 165), (172, 300))]
        strength = 0.15 if worn else 0.36
        bounds = Rect.around(point for pane in panes for point in pane)
        canvas.fill(panes, canvas.linear([(0, _SUNLIGHT, strength * 1.3), (1, _SUNLIGHT, strength * 0.5)]),
                    filter=canvas.blur(4, bounds))
