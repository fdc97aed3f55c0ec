/*
 * Turns two lists of cell edges into textured quads in one mesh. Each rebuild replaces both lists
 * and draws everything again, so clearing is a rebuild with empty lists. Strips come first; posts
 * follow if `corners` is set, at the ends worked out from the same lists.
 */
#include "match3/presentation/border_renderer.h"

#include "gamecore/utils.h"
#include "match3/presentation/quad_mesh.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

/// Adds the grid points where runs of borders along `direction` begin and end, each once.
void AddFreeEnds(std::vector<int2>& ends, const std::vector<int2>& borders, int2 direction) {
  const auto add = [&ends](int2 point) {
    if (!Utils::Contains(ends, point)) ends.push_back(point);
  };
  // A border runs from its point to the next along `direction`. Borders at (2,0) and (3,0) going
  // right touch each other, so only (2,0) and (4,0) are added.
  for (const int2 border : borders) {
    if (!Utils::Contains(borders, border - direction)) add(border);
    if (!Utils::Contains(borders, border + direction)) add(border + direction);
  }
}

}  // namespace

void BorderRenderer::Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal) {
  verticalBorders = std::move(vertical);
  horizontalBorders = std::move(horizontal);
  QuadMesh& mesh = QuadMesh::ClearedOn(GetNode(), "_BRMesh");
  sorting.ApplyTo(mesh);

  const auto add = [&](const std::vector<int2>& points, Vec2 shift, Vec2 size, const Rect& piece) {
    const float cell = Project::main->slot_offset;
    for (const int2 point : points) {
      // A vertical strip for cell (2,3) without offset is centred at (2,3.5); scaled (0.2,1), it
      // spans (1.9,3) to (2.1,4) before multiplying by the cell size.
      const Vec2 centre = Vec2(point) + shift;
      mesh.AddPiece(material, piece, {(centre - size * 0.5f) * cell, (centre + size * 0.5f) * cell});
    }
  };
  add(verticalBorders, Vec2(0, 0.5f) + vBorderOffset, vBorderScale, vB);
  add(horizontalBorders, Vec2(0.5f, 0) + hBorderOffset, hBorderScale, hB);
  if (!corners) return;

  // Both directions share one list, so a corner where a horizontal and a vertical run end gets a
  // single post.
  std::vector<int2> ends;
  AddFreeEnds(ends, horizontalBorders, int2::right);
  AddFreeEnds(ends, verticalBorders, int2::up);
  add(ends, cornerOffset, cornerScale, cR);
}

void BorderRenderer::Describe(Schema& schema) {
  schema.Field("material", material);
  schema.Field("sorting", sorting);
  schema.Field("vBorderOffset", vBorderOffset);
  schema.Field("vBorderScale", vBorderScale);
  schema.Field("hBorderOffset", hBorderOffset);
  schema.Field("hBorderScale", hBorderScale);
  schema.Field("corners", corners);
  schema.Field("cornerOffset", cornerOffset);
  schema.Field("cornerScale", cornerScale);
  schema.Field("vB", vB);
  schema.Field("hB", hB);
  schema.Field("cR", cR);
}

}  // namespace nestwell
