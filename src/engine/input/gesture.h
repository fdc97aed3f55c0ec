#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"

namespace nestwell {

/// Follows one touch from press to release, and tells the `PointerTarget`s that it concerns.
class Gesture {
 public:
  /// The node whose targets would get a press at this screen point, or none.
  static Ref<Node> PressedAt(Vec2 position);
  /// The same for many points, for about the cost of one.
  static std::vector<Ref<Node>> PressedAt(std::span<const Vec2> positions);
  static void Scroll(Vec2 position, float notches);

  void Press(Vec2 position);
  void Hold(Vec2 position);
  void Release(Vec2 position);

 private:
  void BeginDrag(Vec2 position);

  Ref<Node> pressed_;
  Ref<Node> dragged_;
  Vec2 last_{};
  bool dragging_ = false;
};

}  // namespace nestwell
