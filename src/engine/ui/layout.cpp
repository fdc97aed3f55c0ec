/*
 * Arranges a node's shown children by breaking them into lines and placing each line in turn.
 * `MeasureLines` must run first, as the placing relies on its sizes, and its lines are views into
 * `shown_`, which must not change while they are in use. Heights grow upwards, so lines are
 * stacked from the top down.
 */
#include "engine/ui/layout.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {

void Layout::MeasureLines() {
  shown_.clear();
  for (const auto& child : GetNode().OwnedChildren()) {
    if (child->IsActive() && !child->IsDoomed()) shown_.push_back(child.get());
  }
  const std::size_t per_line = flow == Flow::Row      ? shown_.size()
                               : flow == Flow::Column ? 1
                                                      : std::max(columns, 1);
  // The floor of 1 for `columns` keeps this loop advancing; an empty row gives a step of 0, but
  // then the loop never starts.
  lines_.clear();
  for (std::size_t first = 0; first < shown_.size(); first += per_line) {
    // Starting at minus one gap leaves gaps only between children: three of width 50 with spacing
    // 10 make -10 + 3 * 60 = 170.
    Line line{std::span(shown_).subspan(first, std::min(per_line, shown_.size() - first)), {-spacing.x, 0}};
    for (const Node* node : line.nodes) {
      line.size = {line.size.x + spacing.x + node->Size().x, std::max(line.size.y, node->Size().y)};
    }
    lines_.push_back(line);
  }
}

void Layout::Arrange() {
  MeasureLines();
  Vec2 block{0, lines_.empty() ? 0 : -spacing.y};
  for (const Line& line : lines_) block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};

  Node& node = GetNode();
  // Done before `room` is read, so that the children are placed in the new size.
  if (hugs) {
    const Vec2 needed = block + 2.0f * padding;
    node.SetSize(flow == Flow::Row ? Vec2{needed.x, node.Size().y} : Vec2{node.Size().x, needed.y});
  }
  const Rect room{node.LocalRect().min + padding, node.LocalRect().max - padding};
  // A block 40 high in a room from 0 to 100, aligned at 0.5, has its top at 30 + 40 = 70.
  float top = room.min.y + (room.Size().y - block.y) * align.y + block.y;
  for (const Line& line : lines_) {
    Place(line, {room.min.x + (room.Size().x - line.size.x) * align.x, top});
    top -= line.size.y + spacing.y;
  }
}

void Layout::Place(const Line& line, Vec2 top_left) const {
  for (Node* node : line.nodes) {
    const Vec2 size = node->Size();
    const float bottom = top_left.y - line.size.y + (line.size.y - size.y) * align.y;
    // A node's position is that of its pivot, hence the shift from its corner.
    node->SetLocalPosition(Vec2{top_left.x, bottom} + node->pivot * size);
    top_left.x += size.x + spacing.x;
  }
}

void Layout::Describe(Schema& schema) {
  schema.Field("flow", flow);
  schema.Field("columns", columns);
  schema.Field("spacing", spacing);
  schema.Field("padding", padding);
  schema.Field("align", align);
  schema.Field("hugs", hugs);
}

}  // namespace nestwell
