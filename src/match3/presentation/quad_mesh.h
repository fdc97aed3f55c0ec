#pragma once

#include <string>
#include <vector>

#include "engine/view/drawable.h"

namespace nestwell {

/// Upright rectangles, each showing a part of a picture, drawn in order.
class QuadMesh final : public Drawable {
 public:
  struct Quad {
    Sprite sprite;
    Rect rect;
    Rect uv{{0, 0}, {1, 1}};
  };

  std::string name;
  std::vector<Quad> quads;

  /// The owner's mesh, emptied; it is made on first use.
  static QuadMesh& ClearedOn(Node& owner, std::string_view name_suffix);

  /// `piece` is in the atlas's pixels, from its top left.
  void AddPiece(const Sprite& atlas, const Rect& piece, const Rect& rect);

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
};

}  // namespace nestwell
