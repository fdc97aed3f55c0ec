#pragma once

#include "engine/view/drawable.h"

namespace nestwell {

/// Draws a picture in the world, about its node's pivot: at the node's size, or when that is zero, at
/// `kPixelsPerUnit`.
class SpriteRenderer : public Drawable {
 public:
  static constexpr float kPixelsPerUnit = 200;

  Sprite sprite;
  Blend blend = Blend::Normal;

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;
};

/// Draws triangles that code supplies, in its node's units.
class MeshRenderer : public Drawable {
 public:
  Sprite sprite;
  Blend blend = Blend::Normal;
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear();
  void AddQuad(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Color tint = kWhite);

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;
};

}  // namespace nestwell
