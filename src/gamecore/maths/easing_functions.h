/*
 * Derives the ease-out and ease-in-out curves from the ease-in ones, which Out and InOut take as a
 * function. Both need in(0) = 0 and in(1) = 1 for the result to keep its ends, and t is not
 * clamped.
 */
#pragma once

#include <cmath>
#include <numbers>

/// Curves from (0, 0) to (1, 1).
namespace nestwell::inline Quorvin::inline GameCore::EasingFunctions {

/// The curve that ends as `in` begins.
constexpr float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at (0.5, 0.5): with easeInQuad, 0.25 gives 0.25 / 2 = 0.125 and
// 0.75 gives 1 - 0.125 = 0.875.
constexpr float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr float linear(float t) { return t; }

constexpr float easeInQuad(float t) { return t * t; }
constexpr float easeOutQuad(float t) { return Out(easeInQuad, t); }
constexpr float easeInOutQuad(float t) { return InOut(easeInQuad, t); }

constexpr float easeInCubic(float t) { return t * t * t; }
constexpr float easeOutCubic(float t) { return Out(easeInCubic, t); }
constexpr float easeInOutCubic(float t) { return InOut(easeInCubic, t); }

constexpr float easeInQuart(float t) { return t * t * t * t; }
constexpr float easeOutQuart(float t) { return Out(easeInQuart, t); }
constexpr float easeInOutQuart(float t) { return InOut(easeInQuart, t); }

constexpr float easeInQuint(float t) { return t * t * t * t * t; }
constexpr float easeOutQuint(float t) { return Out(easeInQuint, t); }
constexpr float easeInOutQuint(float t) { return InOut(easeInQuint, t); }

// Dips below 0 on the way: at t = 5/6 the cosine is -1 and the value about -0.315.
inline float easeInElastic(float t) {
  constexpr float kSwings = 3;
  // Without this, t = 0 would give 2^-10, about 0.001.
  if (t <= 0 || t >= 1) return t;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kSwings * 2 * std::numbers::pi_v<float>);
}
inline float easeOutElastic(float t) { return Out(easeInElastic, t); }
inline float easeInOutElastic(float t) { return InOut(easeInElastic, t); }

}  // namespace nestwell::inline Quorvin::inline GameCore::EasingFunctions
