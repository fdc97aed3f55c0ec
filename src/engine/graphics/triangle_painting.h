#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texels.h"

/// Our own painter's strokes, shared by `Snapshot` and `PaintArea`: a canvas is painted in bands of rows, and
/// each triangle, or each quad square to the canvas, paints the pixels whose middles it holds.
namespace nestwell::TrianglePainting {

// Corners snap to a fine grid and edges are tested in whole numbers, so a pixel on an edge that two
// triangles share belongs to exactly one of them.
using GridPoint = glm::vec<2, std::int64_t>;
inline constexpr std::int64_t kGrid = 256;

GridPoint Snap(Vec2 point);

/// Where and with what one run is drawn, in the canvas's pixels from its bottom left.
struct Brush {
  Rect clip;
  Blend blend;
  std::shared_ptr<const Texels> texels;
  /// Every texel of the picture is, which lets a row drawn at its own size be copied.
  bool opaque = false;
};

/// Whether the triangle has an area within the clip. One that has none is all there is of a glint that has
/// not yet reached its picture, whose texels would be made for nothing.
bool MayPaint(const Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c);

/// Within the brush's clip, and in those rows: pixel by pixel, for any triangle.
void FillTriangle(Texels& canvas, const Brush& brush, Rect rows, Vertex a, Vertex b, Vertex c);

/// The six corners of a quad as `DrawList::AddQuad` makes them, within the brush's clip and in those rows,
/// where the quad is square to the canvas, its picture too, and one colour: a row at a time, from tables of
/// the texels that each column and row reads. False, having painted nothing, for any other shape; the
/// pixels are those that `FillTriangle` paints for its two triangles, or at most one step of a channel
/// away where the picture is scaled.
bool FillSquareQuad(Texels& canvas, const Brush& brush, Rect rows, const Vertex* corners);

/// Both of the above over a list of corners, three to a triangle, six to a quad.
void FillShapes(Texels& canvas, const Brush& brush, Rect rows, std::span<const Vertex> corners);

}  // namespace nestwell::TrianglePainting
