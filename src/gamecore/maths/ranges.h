#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// Ranges of numbers with both ends inside; either end may be the larger. Their text form is "(min,max)", with
// no signs or blanks, and `Parse` throws `FormatError` for any other.
namespace nestwell::inline Quorvin::inline GameCore {

struct IntRange {
  int min = 0;
  int max = 0;

  constexpr IntRange(int only = 0) : min(only), max(only) {}
  constexpr IntRange(int from, int to) : min(from), max(to) {}

  static IntRange Parse(std::string_view raw);
  std::string ToString() const;

  constexpr int Min() const { return std::min(min, max); }
  constexpr int Max() const { return std::max(min, max); }
  constexpr int interval() const { return Max() - Min(); }
  constexpr int count() const { return interval() + 1; }
  constexpr bool IsInRange(int value) const { return value >= Min() && value <= Max(); }
  /// Halves round to even.
  int Lerp(float t) const;
  /// Ascending.
  std::vector<int> Values() const;
  constexpr IntRange GetClone() const { return *this; }

  bool operator==(const IntRange&) const = default;
};

struct FloatRange {
  float min = 0;
  float max = 0;

  constexpr FloatRange(float only = 0) : min(only), max(only) {}
  constexpr FloatRange(float from, float to) : min(from), max(to) {}

  static FloatRange Parse(std::string_view raw);
  std::string ToString() const;

  float interval() const { return std::abs(max - min); }
  constexpr bool IsInRange(float value) const {
    return value >= std::min(min, max) && value <= std::max(min, max);
  }
  float Lerp(float t) const;
  constexpr FloatRange GetClone() const { return *this; }

  bool operator==(const FloatRange&) const = default;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
