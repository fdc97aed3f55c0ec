#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"
#include "gamecore/sorting.h"

namespace nestwell {

/// Draws a set of cells as one area: a tile under each, and a frame around the outline, holes included.
class SlotRenderer final : public ILiveContent {
 public:
  /// Two or more make a chequer.
  std::vector<Sprite> tiles;
  /// The atlas of the frame.
  Sprite material;
  SortingLayerAndOrder sorting;
  /// Where the frame is drawn when it must cover what moves over the cells, such as a chip that slides past a
  /// corner of the outline. Without it the frame is drawn with the tiles.
  std::optional<SortingLayerAndOrder> frameSorting;
  std::vector<int2> slots;

  /// In cells: how far the outline lies beyond the cells' edges, and how wide the frame outside it is.
  float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
  float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
  /// In the atlas's pixels: the corners of the area, the corners of a hole, and the left, right, bottom and
  /// top strips.
  Rect oTL, oTR, oBL, oBR;
  Rect iTL, iTR, iBL, iBR;
  Rect BL, BR, BB, BT;

  /// A copy of the original on the board, drawn over those cells.
  static Ref<SlotRenderer> Draw(const Ref<SlotRenderer>& original, std::vector<int2> cells);

  /// However often it is called, the mesh is laid out once, before the frame is drawn.
  void Rebuild(std::vector<int2> cells);
  void Clear() { Rebuild({}); }

  void Describe(Schema& schema) override;

 private:
  class Builder;

  static constexpr std::string_view kFrameNode = "Frame";

  void OnLateUpdate() override;
  /// The child that carries the frame's own mesh, made on first use.
  Ref<Node> FrameNode();

  bool stale_ = false;
};

}  // namespace nestwell
