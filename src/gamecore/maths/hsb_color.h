#pragma once

#include "engine/graphics/color.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// A colour as hue (a fraction of a full turn), saturation, brightness and opacity, each from 0 to 1.
struct HSBColor {
  float h = 0;
  float s = 0;
  float b = 0;
  float a = 1;

  static HSBColor FromColor(Color color);
  Color ToColor() const;
  /// The hue goes the short way round; a grey takes the other colour's hue.
  static HSBColor Lerp(HSBColor from, HSBColor to, float t);
};

}  // namespace nestwell::inline Quorvin::inline GameCore
