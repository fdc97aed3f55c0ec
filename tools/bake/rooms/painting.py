"""The looks of an assembly: new, worn, and as a line drawing."""

import math
import random

from .assembly import Assembly, extent
from .canvas import Canvas
from .materials import SHADOW
from .solids import Box, Glow, Shape, Solid
from .space import Point, Polygon, Rect, hull, project, wound

HALO_REACH = 10
_HALO = ((4, 0.05), (9, 0.035), (15, 0.022))  # widths and opacities of the strokes that fake a soft shadow
_SMALLEST_HALO = 14
_SMALLEST_SCAR = 55
_STANDING = 12  # centimetres: anything lower stands on the floor
_LYING = 4
_TALLEST_SHADOW = 92
_NEAR_WALL = 45


def paint(canvas: Canvas, assembly: Assembly, age: random.Random | None = None) -> None:
    """With `age`, the larger parts are cracked or patched."""
    with canvas.group(clip_path=assembly.window and canvas.clip(assembly.window.silhouette), opacity=assembly.opacity):
        for part in assembly.in_order():
            if isinstance(part, Assembly):
                paint(canvas, part, age)
            else:
                _paint_solid(canvas, part, age)


def _paint_solid(canvas: Canvas, solid: Solid, age: random.Random | None) -> None:
    stands_out = solid.has_volume or isinstance(solid, Shape) and solid.softness
    if stands_out and min(solid.bounds.size) > _SMALLEST_HALO:
        for width, opacity in _HALO:
            runs = [[(x + 1, y + 2) for x, y in polygon + polygon[:1]] for polygon in solid.silhouette]
            canvas.line(runs, SHADOW, width, opacity)
    solid.paint(canvas)
    if age and stands_out and min(solid.bounds.size) > _SMALLEST_SCAR and age.random() < 0.7:
        _paint_scar(canvas, solid, age)


def _paint_scar(canvas: Canvas, solid: Solid, age: random.Random) -> None:
    (x, y), (width, height) = solid.bounds.centre, solid.bounds.size
    x, y = x + age.uniform(-0.3, 0.3) * width, y + age.uniform(-0.2, 0.2) * height
    with canvas.group(clip_path=canvas.clip(solid.silhouette[:1])):
        if isinstance(solid, Box) and solid.radius > 3 or isinstance(solid, Shape) and solid.softness:
            with canvas.group(transform=f"rotate({age.uniform(-25, 25):.0f} {x:.0f} {y:.0f})"):
                patch = Rect(x - 19, y - 14, x + 19, y + 14).corners()
                canvas.fill([patch], solid.material.hex(age.choice((-0.2, 0.2))), stroke=solid.material.hex(-0.6),
                            stroke_width=5, stroke_dasharray="1.5 7", stroke_linecap="butt")
        else:
            trunk = _crack((x, solid.bounds.top), math.pi / 2, 6, age)
            canvas.line([trunk, _crack(trunk[2], 0.6, 3, age)], solid.material.hex(-0.65), 1.8, 0.8)


def _crack(start: Point, heading: float, steps: int, age: random.Random) -> Polygon:
    run = [start]
    for step in range(steps):
        angle, length = heading + (-1) ** step * age.uniform(0.2, 0.8), age.uniform(8, 16)
        run.append((run[-1][0] + length * math.cos(angle), run[-1][1] + length * math.sin(angle)))
    return run


def grime(canvas: Canvas, region: Rect, seed: int, contrast: float) -> str:
    """A filter that stains whatever it is put on, and deepens its darker tones by `contrast`."""
    curve = "".join(f'<feFunc{channel} type="linear" slope="{contrast}" intercept="{0.82 * (1 - contrast):.3f}"/>'
                    for channel in "RGB")
    return canvas.effect(
        f'<feTurbulence type="fractalNoise" baseFrequency=".007 .011" numOctaves="3" seed="{seed}"/>'
        '<feColorMatrix values="0 0 0 0 .25 0 0 0 0 .23 0 0 0 0 .2 .6 0 0 0 -.23"/>'
        '<feComposite in2="SourceGraphic" operator="atop"/>'
        f'<feComponentTransfer>{curve}</feComponentTransfer>', region)


def paint_lines(canvas: Canvas, assembly: Assembly, paper: str, ink: str, width: float) -> None:
    """Edges only, with what lies behind a face hidden by the colour of the paper."""
    for part in [assembly.window] if assembly.window else assembly.in_order():
        if isinstance(part, Assembly):
            paint_lines(canvas, part, paper, ink, width)
        elif edges := part.edges():
            _paint_edges(canvas, part, edges, paper, ink, width)


def _paint_edges(canvas: Canvas, solid: Solid, edges: list[Polygon], paper: str, ink: str, width: float) -> None:
    if isinstance(solid, Shape) and not solid.filled:
        return canvas.line(edges, ink, width / 2)
    # Filling over a stroke of twice the width leaves only what lies outside all of the polygons.
    loops = [edge + edge[:1] for edge in edges]
    canvas.line(loops, ink, width * 2)
    canvas.fill(map(wound, edges) if isinstance(solid, Box) else edges, paper)
    if isinstance(solid, Box) and len(edges) > 1:
        canvas.line(loops, ink, width / 2)


def paint_shadows(canvas: Canvas, assembly: Assembly, floor: Polygon, wall: Polygon) -> None:
    """What the assembly casts on the floor and on the back wall, each kept within that surface's outline."""
    contact, on_floor, on_wall = [], [], []
    solids = [solid for solid in assembly.solids() if not isinstance(solid, Glow)]
    standing = any(extent(solid.points)[1][0] < _STANDING for solid in solids)
    for solid in solids:
        _, (bottom, top), (back, _) = extent(solid.points)
        if standing and solid.has_volume and bottom < _TALLEST_SHADOW and top > _LYING:
            low = [(x, min(y, _TALLEST_SHADOW), z) for x, y, z in solid.points]
            on_floor.append(hull(project((x + 0.32 * y, 0, z + 0.1 * y)) for x, y, z in low))
            if bottom < 2 * _STANDING:
                contact.append(hull(project((x + 1, 0, z + 2)) for x, y, z in low if y < bottom + _STANDING))
        # The hull of a cut shape would shade its openings too.
        if back < _NEAR_WALL and top > _LYING and not isinstance(solid, Shape) and solid.material.finish != "lit":
            near = [(x, y, min(z, _NEAR_WALL)) for x, y, z in solid.points]
            on_wall.append(hull(project((x + 1 + 0.3 * z, y - 1 - 0.22 * z, 0)) for x, y, z in near))
    for shadows, surface, softness, opacity in ((on_wall, wall, 7, 0.2), (on_floor, floor, 9, 0.22),
                                                (contact, floor, 4, 0.26)):
        if shadows and surface:
            bounds = Rect.around(point for shadow in shadows for point in shadow)
            canvas.cover(bounds.grown(2.5 * softness))
            with canvas.group(clip_path=canvas.clip([surface])):
                canvas.fill(shadows, SHADOW, fill_opacity=opacity, filter=canvas.blur(softness, bounds))
