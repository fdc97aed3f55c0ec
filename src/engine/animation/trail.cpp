/*
 * Draws a ribbon along the places where the node has lately been. OnLateUpdate keeps them in the
 * world with their ages, and Draw turns them into a strip of triangles in the node's own space,
 * leaving the points as they are.
 */
#include "engine/animation/trail.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

/// White, fading out towards its top and bottom.
const Sprite& SoftBand() {
  static const Sprite band = [] {
    // Starts with no rows and gains one for each opacity, so it ends 1 by 8.
    Bitmap bitmap{1, 0};
    for (const std::uint8_t opacity : {0, 110, 230, 255, 255, 230, 110, 0}) {
      bitmap.pixels.insert(bitmap.pixels.end(), {255, 255, 255, opacity});
      ++bitmap.height;
    }
    return Sprite::FromBitmap(bitmap);
  }();
  return band;
}

}  // namespace

void Trail::OnLateUpdate() {
  for (Point& point : points_) point.age += unscaled ? Time::UnscaledDelta() : Time::Delta();
  std::erase_if(points_, [this](const Point& point) { return point.age > time; });
  const Vec2 here = GetNode().Position();
  // Ageing comes first, so a new point starts at 0. A resting node adds none until its last point
  // has expired.
  if (points_.empty() || !Near(points_.back().position, here)) points_.push_back({here, 0});
}

void Trail::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  const Transform to_local = GetNode().ToWorld().Inverse();
  const int count = static_cast<int>(points_.size());
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < count; ++i) {
    // The direction runs between the neighbours, clamped at the ends: of three points, the middle
    // one takes 2 minus 0, the first 1 minus 0.
    const Vec2 along = Normalized(
        to_local.Vector(points_[std::min(i + 1, count - 1)].position - points_[std::max(i - 1, 0)].position));
    const float share = InverseLerp(0, time, points_[i].age);
    const Vec2 across = Vec2(-along.y, along.x) * Lerp(width, endWidth, share) / 2.0f;
    const Vec2 middle = to_local.Point(points_[i].position);
    const Color tint = Lerp(color, endColor, share);
    vertices.push_back({middle - across, {1 - share, 0}, tint});
    vertices.push_back({middle + across, {1 - share, 1}, tint});
    // Point i has vertices 2i and 2i + 1. Point 1 adds triangles 0, 1, 2 and 1, 2, 3; a single
    // point gives none.
    if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i, 2 * i + 1});
  }
  list.AddTriangles(placement,
                    {sprite ? sprite : SoftBand(), additive ? Blend::Add : Blend::Normal, state.grey},
                    vertices, indices);
}

void Trail::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("time", time);
  schema.Field("width", width);
  schema.Field("endWidth", endWidth);
  schema.Field("endColor", endColor);
  schema.Field("sprite", sprite);
  schema.Field("additive", additive);
  schema.Field("unscaled", unscaled);
  schema.Action("Clear", this, &Trail::Clear);
}

}  // namespace nestwell
