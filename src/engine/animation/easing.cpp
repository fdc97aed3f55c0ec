#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nestwell {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // overshoots by a tenth
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A ball's hops, backwards in time: each is half as long and a quarter as high as the next.
float Bounce(float t) {
  float peak = 1;
  float half_width = 4.0f / 11;
  float height = 1;
  while (t < peak - half_width && height > 1.0f / 64) {
    peak -= half_width * 1.5f;
    half_width /= 2;
    height /= 4;
  }
  return height * (1 - Quad((t - peak) / half_width));
}

/// The `In` form of each family, in the order of `Easing`. The other two forms are its mirror images.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kForms };

}  // namespace

float Eased(Easing easing, float progress) {
  if (progress >= 1) return 1;
  if (progress <= 0 || easing == Easing::Step) return 0;
  if (easing == Easing::Linear) return progress;

  const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
  const auto in = kFamilies[index / kForms];
  switch (index % kForms) {
    case kIn: return in(progress);
    case kOut: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace nestwell
