#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

// Points, rectangles and transforms of the plane. y grows upward; angles are degrees, anticlockwise.
namespace nestwell {

using Vec2 = glm::vec2;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Interpolates, stopping at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
  return amount >= 1 ? to : from + (to - from) * Clamp01(amount);
}

/// Where `value` lies between the ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// Equal but for rounding.
inline bool Near(Vec2 a, Vec2 b) { return Dot(b - a, b - a) < 1e-10f; }

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) { return Near(v, {}) ? Vec2{} : v / Length(v); }

inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// Steps towards the target and never past it.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  bool operator==(const Rect&) const = default;
};

/// An affine map: where the two axes and the origin end up.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// Applies `inner` first.
  Transform operator*(const Transform& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }

  /// A map that flattens the plane has no inverse; it gives one that sends everything to zero.
  Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 centre = Point(rect.Centre());
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                     std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {centre - reach, centre + reach};
  }
};

}  // namespace nestwell
