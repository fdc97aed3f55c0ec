#pragma once

#include "engine/ui/image.h"
#include "gamecore/sorting.h"

namespace nestwell {

/// Recolours the picture of its node's sprite renderer, once, when it is created.
class HSVSprite : public Component {
 public:
  /// Added to each pixel's, as a fraction of a turn.
  float hue = 0;
  /// Factors.
  float saturation = 1;
  float value = 1;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  Color Shifted(Color color) const;
};

/// Gives one renderer of its node a place in the drawing order.
class SetSortingLayer : public Component {
 public:
  enum class SortingLayerType { Mesh, Particle, Trail, Sprite };

  SortingLayerType type = SortingLayerType::Mesh;
  SortingLayerAndOrder sorting;

  void Refresh();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override { Refresh(); }
};

/// An image that is tinted from `StartColor` at its left or top to `EndColor` at the other side.
class UIGradient : public Image {
 public:
  enum class Type { Vertical, Horizontal };

  Type GradientType = Type::Vertical;
  float Offset = 0;
  Color StartColor;
  Color EndColor;

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;
};

}  // namespace nestwell
