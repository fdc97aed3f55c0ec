#pragma once

namespace nestwell {

/// What the profile keeps a stock of. Saves hold the numbers.
enum class ItemID {
  coin = 0,  ///< mirrors the gem balance
  life = 1,
  lifeslot = 2,  ///< lives refill up to this many
  noads = 3,
  extramoves = 10,
  paint = 11,
  surprise = 12,
  pearl = 13,
  spin = 14,
  glove = 100,
  firework = 101,
  tornado = 102,
};

}  // namespace nestwell
