#pragma once

#include <vector>

#include "engine/view/drawable.h"

namespace nestwell {

/// A ribbon along the way its node has lately moved, from `color` and `width` at the node to `endColor` and
/// `endWidth` at the tail. Widths are in the node's units.
class Trail : public Drawable {
 public:
  /// How many seconds of the way it shows.
  float time = 0.3f;
  float width = 20;
  float endWidth = 0;
  Color endColor = kWhite.WithAlpha(0);
  /// Stretched along the ribbon with its right side at the node; none gives a soft-edged band.
  Sprite sprite;
  bool additive = false;
  bool unscaled = false;

  /// Forgets the way so far; call it after a jump.
  void Clear() { points_.clear(); }
  std::optional<double> SecondsToChange() const override {
    return points_.empty() ? std::nullopt : std::optional(0.0);
  }

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  struct Point {
    Vec2 position;  ///< in the world
    float age;
  };

  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;

  std::vector<Point> points_;  // the oldest first
};

}  // namespace nestwell
