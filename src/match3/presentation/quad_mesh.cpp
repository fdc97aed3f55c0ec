#include "match3/presentation/quad_mesh.h"

#include "engine/core/node.h"

namespace nestwell {

QuadMesh& QuadMesh::ClearedOn(Node& owner, std::string_view name_suffix) {
  const Ref<QuadMesh> mesh = owner.Get<QuadMesh>() ? owner.Get<QuadMesh>() : owner.Add<QuadMesh>();
  mesh->name = owner.name + std::string(name_suffix);
  mesh->quads.clear();
  return *mesh;
}

void QuadMesh::AddPiece(const Sprite& atlas, const Rect& piece, const Rect& rect) {
  if (!atlas || rect.IsEmpty()) return;
  // Half a pixel in from each side, so that filtering takes nothing from the piece next to it.
  const auto uv = [size = atlas.Size()](float x, float y) { return Vec2(x / size.x, 1 - y / size.y); };
  quads.push_back({atlas,
                   rect,
                   {uv(piece.min.x + 0.5f, piece.max.y - 0.5f), uv(piece.max.x - 0.5f, piece.min.y + 0.5f)}});
}

void QuadMesh::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  for (const Quad& quad : quads) {
    list.AddQuad(placement, {.sprite = quad.sprite, .grey = state.grey}, quad.rect, color, quad.uv);
  }
}

}  // namespace nestwell
