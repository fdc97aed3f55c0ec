#pragma once

#include <cstdint>

namespace nestwell {

/// A seeded stream of random numbers, the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// For whatever can change how the game goes.
  static Random& Game();
  /// For what is only seen or heard, so that an extra sparkle never changes a board.
  static Random& Cosmetic();
  static void SeedAll(std::uint64_t seed);

  std::uint64_t Next();
  /// From 0 to 1.
  float Value();
  /// Never `top`, unless the range is empty: that gives `bottom`.
  int Range(int bottom, int top);
  float Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }

 private:
  std::uint64_t state_;
};

}  // namespace nestwell
