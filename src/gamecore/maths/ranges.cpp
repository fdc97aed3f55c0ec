/*
 * Gives both kinds of range their text form, interpolation and, for whole numbers, a list of
 * values. The ends stay in the order they were given, so "(5,2)" is parsed with `min` 5 and `max`
 * 2.
 */
#include "gamecore/maths/ranges.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/core/geometry.h"
#include "gamecore/maths/number_pair.h"
#include "platform/text/numbers.h"

namespace nestwell::inline Quorvin::inline GameCore {
namespace {

template <class Number>
std::string RangeText(Number min, Number max) {
  return fmt::format("({0},{1})", Numbers::ToString(min), Numbers::ToString(max));
}

}  // namespace

IntRange IntRange::Parse(std::string_view raw) {
  // The set has no minus sign, so "(-1,2)" matches no pair and `Find` throws.
  constexpr NumberPairForm kForm{"IntRange", "int", "0123456789"};
  const auto [min, max] = kForm.Find(raw, Numbers::ParseInt);
  return {min, max};
}

std::string IntRange::ToString() const { return RangeText(min, max); }

int IntRange::Lerp(float t) const {
  // Starts from `min` as stored, not the smaller end: for (5,2), t = 0 gives 5.
  return static_cast<int>(std::lrint(nestwell::Lerp(static_cast<float>(min), static_cast<float>(max), t)));
}

std::vector<int> IntRange::Values() const {
  std::vector<int> values(count());
  // Counting starts at the smaller end, so (5,2) has four values: 2, 3, 4, 5.
  std::iota(values.begin(), values.end(), Min());
  return values;
}

FloatRange FloatRange::Parse(std::string_view raw) {
  constexpr NumberPairForm kForm{"FloatRange", "float", ".0123456789"};
  const auto [min, max] = kForm.Find(raw, Numbers::ParseFloat);
  return {min, max};
}

std::string FloatRange::ToString() const { return RangeText(min, max); }

float FloatRange::Lerp(float t) const { return nestwell::Lerp(min, max, t); }

}  // namespace nestwell::inline Quorvin::inline GameCore
