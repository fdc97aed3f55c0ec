#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace nestwell {

/// Fades the image on its node towards the colour of the chain being drawn. Without one in the scene, the
/// static calls do nothing.
class ColoredBackground final : public Component {
 public:
  static inline Ref<ColoredBackground> main;

  Color emptyColor = kClear;
  /// Real seconds that a fade takes.
  float delay = 0.3f;

  /// `power` runs from the empty colour at 0 to `color` at 1.
  static void SetTargetColor(Color color, float power);
  static void SetEmpty() { SetTargetColor({}, 0); }

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  Task Fade(Color target);

  TaskHandle fade_;
};

}  // namespace nestwell
