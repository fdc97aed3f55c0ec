#pragma once

#include "engine/view/drawable.h"

namespace nestwell {

/// Draws a picture, or without one a plain colour, over its node's rectangle. A node that was given no size
/// takes the picture's.
class Image : public Drawable, public HitArea {
 public:
  enum class Fit {
    Auto,     ///< nine-slice if the picture has one, else as `Contain`
    Contain,  ///< whole, in its own shape
    Cover,    ///< in its own shape, cropped to fill the rectangle
    Stretch,
  };
  /// Which part shows when `fill` is below 1. `Radial` sweeps clockwise from the top.
  enum class FillMode { Horizontal, Vertical, Radial };

  Sprite sprite;
  Fit fit = Fit::Auto;
  /// Scales a nine-slice's borders.
  float sliceScale = 1;
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;
  /// Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;
  Blend blend = Blend::Normal;
  bool grey = false;
  /// Takes hits even with no widget on its node, and even when clear.
  bool blocks = false;
  /// Hits count only where the picture is solid.
  bool hitByAlpha = false;

  void SetNativeSize();
  /// Where the picture is drawn, in the node's own units.
  Rect DrawnRect() const;
  bool Covers(Vec2 point) const;

  bool IsHitAt(Vec2 point) const override { return blocks && Covers(point); }
  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;

  bool IsSliced() const;
  Rect CroppedUv() const;
  /// The filled share of a rectangle.
  Rect Filled(Rect rect) const;
  void DrawSliced(DrawList& list, const Placement& placement, const Paint& paint) const;
  void DrawRadial(DrawList& list, const Placement& placement, const Paint& paint) const;
};

}  // namespace nestwell
