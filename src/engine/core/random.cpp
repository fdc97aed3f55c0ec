/*
 * Steps a 64-bit state and mixes its bits, so equal seeds give equal streams. `SeedAll` derives
 * both shared streams from one seed.
 */
#include "engine/core/random.h"

namespace nestwell {
namespace {

Random game_stream(1);
Random cosmetic_stream(2);

}  // namespace

Random& Random::Game() { return game_stream; }

Random& Random::Cosmetic() { return cosmetic_stream; }

void Random::SeedAll(std::uint64_t seed) {
  Random seeds(seed);
  game_stream = Random(seeds.Next());
  cosmetic_stream = Random(seeds.Next());
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // all that a float tells apart
  return static_cast<float>(Next() & kSteps) / kSteps;
}

int Random::Range(int bottom, int top) {
  if (top <= bottom) return bottom;
  // Widened to 64 bits because the span of two ints can overflow an int. For 3 to 7 the count is
  // 4, so a draw of 10 gives 3 + 2 = 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
  return static_cast<int>(bottom + static_cast<std::int64_t>(Next() % count));
}

}  // namespace nestwell
