/*
 * Gathers a frame's triangles into one vertex array and one index array, with positions already in
 * screen pixels and colours already tinted. Quads go through the same path as loose triangles, so
 * batching and index shifting happen in one place. `FirstShape` later tells such quads apart by
 * their index pattern.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>

namespace nestwell {

void DrawList::Clear(Color background) {
  background_ = background;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::AddTriangles(const Placement& placement, const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  if (indices.empty() || placement.tint.a <= 0 || (placement.clip && placement.clip->IsEmpty())) return;
  if (batches_.empty() || batches_.back().paint != paint || batches_.back().clip != placement.clip) {
    // The batch starts at the current end of the indices, so it must be opened before any are
    // appended.
    batches_.push_back({paint, placement.clip, static_cast<int>(indices_.size())});
  }
  batches_.back().indexCount += static_cast<int>(indices.size());

  // Callers count indices from their own first vertex: with 10 vertices held, 0, 1, 2 become 10,
  // 11, 12. Hence the count is taken before the new vertices go in.
  const int first_vertex = static_cast<int>(vertices_.size());
  for (const int index : indices) indices_.push_back(first_vertex + index);
  for (const Vertex& vertex : vertices) {
    vertices_.push_back({placement.toScreen.Point(vertex.position),
                         {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)},
                         vertex.color * placement.tint});
  }
}

void DrawList::AddQuad(const Placement& placement, const Paint& paint, const Rect& rect, Color color,
                       const Rect& uv) {
  static constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
  if (color.a <= 0) return;
  const std::array<Vertex, 4> corners{{{rect.min, uv.min, color},
                                       {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                       {rect.max, uv.max, color},
                                       {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
  AddTriangles(placement, paint, corners, kIndices);
}

std::span<const int> FirstShape(std::span<const int> indices) {
  constexpr std::size_t kTriangle = 3;
  constexpr std::size_t kQuad = 6;
  // In 0, 1, 2, 0, 2, 3 the fourth index repeats the first and the fifth the third.
  const bool quad = indices.size() >= kQuad && indices[3] == indices[0] && indices[4] == indices[2];
  return indices.first(quad ? kQuad : std::min(kTriangle, indices.size()));
}

}  // namespace nestwell
