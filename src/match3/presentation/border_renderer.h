#pragma once

#include <vector>

#include "engine/core/component.h"
#include "gamecore/maths/grid.h"
#include "gamecore/sorting.h"

namespace nestwell {

/// Draws strips on chosen edges of cells, with a post at each free end.
class BorderRenderer final : public Component {
 public:
  /// The atlas.
  Sprite material;
  SortingLayerAndOrder sorting;
  /// The cells whose left edge, and those whose bottom edge, has a strip.
  std::vector<int2> verticalBorders;
  std::vector<int2> horizontalBorders;

  /// In cells. What has no width or no height is not drawn.
  Vec2 vBorderOffset{}, vBorderScale{};
  Vec2 hBorderOffset{}, hBorderScale{};
  bool corners = false;
  Vec2 cornerOffset{}, cornerScale{};
  /// In the atlas's pixels.
  Rect vB, hB, cR;

  void Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal);
  void Clear() { Rebuild({}, {}); }

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
