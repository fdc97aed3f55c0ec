#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

/// Keeps its node's active children in a row, a column or a grid, from the top left, each at its own size.
class Layout : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Row;
  /// Of a grid.
  int columns = 3;
  Vec2 spacing{};
  Vec2 padding{};
  /// Where the children sit when there is room to spare, from (0, 0) at the bottom left to (1, 1).
  Vec2 align{0.5f, 0.5f};
  /// Sizes the node to its children, along the flow.
  bool hugs = false;

  /// Arranges at once, rather than late in the frame.
  void Arrange();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

  struct Line {
    std::span<Node* const> nodes;
    Vec2 size{};
  };

  void MeasureLines();
  void Place(const Line& line, Vec2 top_left) const;

  std::vector<Node*> shown_;  // these two are only scratch space
  std::vector<Line> lines_;
};

}  // namespace nestwell
