"""Draws every look of a room's items, and renders drawings as pictures."""

import base64
import random
from collections.abc import Iterable
from dataclasses import dataclass, replace

from ..job import run_tool
from .assembly import Assembly, extent
from .canvas import Canvas
from .outlines import rounded_rect
from .painting import HALO_REACH, grime, paint, paint_lines, paint_shadows
from .plan import Item, Plan
from .shell import Shell
from .solids import Glow
from .space import STAGE, Frame, Rect, area, moved, rotated

THUMBNAIL_SIDE = 200
_SWATCHES = {"walls": Rect(-230, -290, 230, 170), "floor": Rect(-170, 230, 170, 570)}
_SAMPLE_HEIGHT = 30  # well below the eye, so that a thumbnail shows the top of things
_WORN_FURNITURE_CONTRAST, _WORN_SURFACE_CONTRAST = 1.4, 1.12  # greyed furniture must still stand out
_FLAT = 8  # centimetres: anything thinner is a rug
_MOST_LEAN, _SAG = 2.4, 240  # a worn piece leans by so many degrees, or a wide one by the second over its width
_WORN_DESIGN = 2  # whose colours a worn piece fades from
_BLUEPRINT_PAPER, _BLUEPRINT_INK = "#2a62a8", "#e4f1ff"
_GRID_STEP = 40
# White where the drawing is white, and a thin white veil where it is black.
_GHOST = '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 .96 .72 0 0 .24 0"/>'


@dataclass(frozen=True)
class Image:
    png: bytes
    bounds: Rect


def render(canvas: Canvas, view: Rect | None = None, density: float = 1) -> Image:
    view = view or canvas.bounds()
    return Image(run_tool("rsvg-convert", "--unlimited", stdin=canvas.svg(view, density).encode()), view)


def collage(images: Iterable[Image]) -> Canvas:
    canvas = Canvas()
    for image in images:
        (left, top, *_), (width, height) = image.bounds, image.bounds.size
        canvas.add("image", x=left, y=top, width=width, height=height, preserveAspectRatio="none",
                   href=f"data:image/png;base64,{base64.b64encode(image.png).decode()}")
    return canvas


def body_bounds(assembly: Assembly) -> Rect:
    """What is on screen of it, without its shadows and the haze of its lights."""
    return Rect.around(STAGE.nearest(corner) for solid in assembly.solids() if not isinstance(solid, Glow)
                       for corner in solid.bounds.corners())


class Studio:
    def __init__(self, plan: Plan, density: float):
        self.plan = plan
        self._density = density
        self.shell = Shell(plan)

    def assemble(self, item: Item, design: int) -> Assembly:
        return self.plan.build(item, self.plan.setting(item, design, item.designs[design]))

    def sample(self, item: Item, design: int) -> Assembly:
        """One of the design alone, as a showroom would set it before the viewer."""
        setting = self.plan.setting(item, design, item.designs[design]).repainted(item.element.get("paint", ""))
        setting = replace(setting, lights_on=False)
        _, (bottom, top), _ = extent(self.plan.piece("design", setting, Frame()).points)
        stand = moved((0, _SAMPLE_HEIGHT - (bottom + top) / 2, 0)) @ rotated("y", 14)
        return self.plan.piece("design", setting, stand @ rotated("x", 50 if top - bottom < _FLAT else 0))

    def furniture(self, assembly: Assembly, shadows: bool = True) -> Image:
        canvas = Canvas()
        self._paint_furniture(canvas, assembly, None, shadows)
        if extent(assembly.points)[1][1] < _FLAT:  # the sun falls on a rug as on the floor round it
            rug = max(assembly.solids(), key=lambda solid: abs(area(solid.silhouette[0])))
            with canvas.group(clip_path=canvas.clip(rug.silhouette)):
                self.shell.paint_sunlight(canvas, worn=False)
        return render(canvas, density=self._density)

    def worn_furniture(self, assembly: Assembly, seed: int) -> Image:
        canvas = Canvas()
        paint_shadows(canvas, assembly, self.shell.floor, self.shell.shadow_wall)
        with canvas.group(filter=grime(canvas, assembly.bounds.grown(HALO_REACH), seed, _WORN_FURNITURE_CONTRAST)):
            self._paint_furniture(canvas, assembly, random.Random(seed), shadows=False)
        return render(canvas, density=self._density)

    def _paint_furniture(self, canvas: Canvas, assembly: Assembly, age: random.Random | None, shadows: bool) -> None:
        if assembly.parts:
            canvas.cover(assembly.bounds.grown(HALO_REACH))
            if shadows:
                paint_shadows(canvas, assembly, self.shell.floor, self.shell.shadow_wall)
            paint(canvas, assembly, age)

    def worn(self, slot: Item) -> Image | None:
        if not slot.worn_piece:
            return None
        setting = self.plan.setting(slot, _WORN_DESIGN, slot.worn_piece, worn=True)
        if slot.surface:
            return self.surface(slot, _WORN_DESIGN, worn=True)
        xs, ys, zs = zip(*self.plan.build(slot, setting).points)
        pivot = ((min(xs) + max(xs)) / 2, min(ys), min(zs))
        lean = 0 if max(ys) < _FLAT else (-1) ** slot.index * min(_MOST_LEAN, _SAG / (max(xs) - min(xs)))
        askew = moved(pivot) @ rotated("z", lean) @ moved(pivot).inverse()
        return self.worn_furniture(self.plan.build(slot, setting.within(askew)), slot.index)

    def surface(self, slot: Item, design: int, worn: bool = False) -> Image:
        """The walls or the floor, with the fixtures that the slot lists."""
        canvas = Canvas()
        setting = self.plan.setting(slot, design, slot.worn_piece if worn else slot.designs[design], worn)
        setting = setting.repainted(slot.element.get("paint", ""))
        with canvas.group(filter=grime(canvas, STAGE, slot.index, _WORN_SURFACE_CONTRAST) if worn else None):
            (self.shell.paint_walls if slot.surface == "walls" else self.shell.paint_floor)(canvas, setting)
            self._paint_furniture(canvas, self.plan.build(slot, setting), random.Random(1) if worn else None, True)
        return render(canvas, density=self._density)

    def outline(self, assembly: Assembly) -> Image:
        canvas = Canvas()
        canvas.cover(body_bounds(assembly).grown(HALO_REACH))
        with canvas.group(filter=canvas.effect(_GHOST, canvas.bounds())):
            paint_lines(canvas, assembly, "#000", "#fff", 2.2)
        return render(canvas, density=self._density)

    def surface_outline(self, slot: Item) -> Image:
        canvas = Canvas()
        outline = self.shell.back_wall if slot.surface == "walls" else self.shell.floor
        canvas.cover(Rect.around(outline).grown(HALO_REACH))
        canvas.line([outline + outline[:1]], "#fff", 4, 0.9, stroke_dasharray="18 14")
        return render(canvas, density=self._density)

    def thumbnail(self, assembly: Assembly) -> Image:
        """The piece alone, filling a square."""
        canvas = Canvas()
        paint(canvas, assembly)
        bounds = body_bounds(assembly)
        (x, y), side = bounds.centre, max(bounds.size) * 1.08
        return render(canvas, Rect(x, y, x, y).grown(side / 2), THUMBNAIL_SIDE / side)

    def swatch(self, slot: Item, design: int) -> Image:
        """A round-cornered sample of a covering."""
        canvas, view = Canvas(), _SWATCHES[slot.surface]
        setting = self.plan.setting(slot, design, slot.designs[design]).repainted(slot.element.get("paint", ""))
        sample = view.grown(-view.size[0] * 0.05)
        with canvas.group(clip_path=canvas.clip([rounded_rect(*sample[:2], *sample.size, sample.size[0] / 8)])):
            for piece in ("outdoors", "design") if slot.surface == "walls" else ("design",):
                paint(canvas, self.plan.piece(piece, setting, Frame()))
        return render(canvas, view, THUMBNAIL_SIDE / view.size[0])

    def blueprint(self, assemblies: Iterable[Assembly], density: float) -> Image:
        canvas = Canvas()
        canvas.fill([STAGE.corners()], _BLUEPRINT_PAPER)
        canvas.line(self.shell.corners(), _BLUEPRINT_INK, 4)
        for assembly in assemblies:
            paint_lines(canvas, assembly, _BLUEPRINT_PAPER, _BLUEPRINT_INK, 2)
        for step, opacity in ((_GRID_STEP, 0.1), (_GRID_STEP * 4, 0.14)):
            canvas.line([[(x, STAGE.top), (x, STAGE.bottom)] for x in range(STAGE.left, STAGE.right, step)]
                        + [[(STAGE.left, y), (STAGE.right, y)] for y in range(STAGE.top, STAGE.bottom, step)],
                        _BLUEPRINT_INK, 1.5, opacity)
        return render(canvas, STAGE, density)
