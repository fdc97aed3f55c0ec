#pragma once

#include <cstdint>

/// Where each command's games take their seeds. A check never plays the games that chose what it checks:
/// rating and generating start at 0, and each range below lies apart from the others. `--seed` moves a
/// command's games within its own range.
namespace nestwell::Levels::SeedRanges {

constexpr std::uint64_t kRating = 0;
constexpr std::uint64_t kRefitting = 500'000;
constexpr std::uint64_t kVerifying = 1'000'000;
constexpr std::uint64_t kCurve = 2'000'000;

/// The games of a range, across all its levels and tries, before it would reach the next.
constexpr std::uint64_t kWidth = 500'000;
static_assert(kRating + kWidth <= kRefitting && kRefitting + kWidth <= kVerifying &&
              kVerifying + kWidth <= kCurve);

}  // namespace nestwell::Levels::SeedRanges
