/*
 * Hands the draw list a node's picture, or a mesh built by code, with its colour, blend and
 * inherited grey. A mesh keeps its triangles from frame to frame until it is cleared.
 */
#include "engine/view/sprite_renderer.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {

void SpriteRenderer::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  if (!sprite || color.a <= 0) return;
  const Node& node = GetNode();
  // A sprite of size 400 by 200 on a node of size zero comes out 2 by 1 units.
  const Vec2 size = node.Size() == Vec2{} ? sprite.Size() / kPixelsPerUnit : node.Size();
  // The pivot lies at the origin: at 0.5, a width of 2 runs from -1 to 1.
  list.AddQuad(placement, {sprite, blend, state.grey}, {-node.pivot * size, (1.0f - node.pivot) * size},
               color);
}

void SpriteRenderer::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("sprite", sprite);
  schema.Field("blend", blend);
}

void MeshRenderer::Clear() {
  vertices.clear();
  indices.clear();
}

void MeshRenderer::AddQuad(const Rect& rect, const Rect& uv, Color tint) {
  // Offsets the corners past the vertices already there: a second quad's triangles are 4, 5, 6 and
  // 4, 6, 7.
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({rect.min, uv.min, tint});
  vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, tint});
  vertices.push_back({rect.max, uv.max, tint});
  vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, tint});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void MeshRenderer::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  if (indices.empty()) return;
  // The vertices have tints of their own, so the component's colour goes in through the placement.
  list.AddTriangles({placement.toScreen, placement.tint * color, placement.clip}, {sprite, blend, state.grey},
                    vertices, indices);
}

void MeshRenderer::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("sprite", sprite);
  schema.Field("blend", blend);
}

}  // namespace nestwell
