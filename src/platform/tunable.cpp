/*
 * Makes the value texts that a Tunable puts in its entry, with a unit for durations.
 */
#include "platform/tunable.h"

#include <fmt/format.h>

namespace nestwell::detail {

std::string TunableText(std::int64_t value) { return fmt::format("{}", value); }

std::string TunableText(double value, std::string_view unit) {
  return unit.empty() ? fmt::format("{}", value) : fmt::format("{} {}", value, unit);
}

// The ratio is seconds per count; one not listed, such as 3600/1 for hours, reads as "ticks".
std::string_view UnitOf(std::intmax_t numerator, std::intmax_t denominator) {
  if (numerator == 1 && denominator == 1) return "s";
  if (numerator == 1 && denominator == 1000) return "ms";
  if (numerator == 1 && denominator == 1'000'000) return "us";
  if (numerator == 60 && denominator == 1) return "min";
  return "ticks";
}

}  // namespace nestwell::detail
