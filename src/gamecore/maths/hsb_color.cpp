/*
 * Converts colours to and from hue, saturation and brightness, and blends them in that form. Hue
 * is treated as a circle that wraps at 1, while opacity passes through the conversions unchanged.
 */
#include "gamecore/maths/hsb_color.h"

#include "engine/core/geometry.h"

namespace nestwell::inline Quorvin::inline GameCore {
namespace {

constexpr float kSectors = 6;

// Rounding down keeps negative input in the circle: -0.25 gives 0.75.
float Fraction(float value) { return value - std::floor(value); }

}  // namespace

HSBColor HSBColor::FromColor(Color color) {
  const auto [low, high] = std::minmax({color.r, color.g, color.b});
  const float spread = high - low;
  // Greys and black leave here with hue 0, before the divisions by `spread` and `high`.
  if (spread <= 0 || high <= 0) return {0, 0, std::max(high, 0.0f), color.a};
  const float sector = high == color.r   ? (color.g - color.b) / spread
                       : high == color.g ? (color.b - color.r) / spread + 2
                                         : (color.r - color.g) / spread + 4;
  return {Fraction(sector / kSectors), spread / high, high, color.a};
}

Color HSBColor::ToColor() const {
  const auto channel = [this](float offset) {
    const float sector = Fraction(h + offset / kSectors) * kSectors;
    return Clamp01(b - b * s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), a};
}

HSBColor HSBColor::Lerp(HSBColor from, HSBColor to, float t) {
  if (from.s == 0 || from.b == 0) from.h = to.h;
  if (to.s == 0 || to.b == 0) to.h = from.h;
  // Gives the signed shorter turn, from -0.5 up to 0.5: hue 0.9 to 0.1 gives 0.2, passing through
  // 1 rather than back by 0.8.
  const float turn = Fraction(to.h - from.h + 0.5f) - 0.5f;
  return {Fraction(from.h + turn * Clamp01(t)), nestwell::Lerp(from.s, to.s, t),
          nestwell::Lerp(from.b, to.b, t), nestwell::Lerp(from.a, to.a, t)};
}

}  // namespace nestwell::inline Quorvin::inline GameCore
