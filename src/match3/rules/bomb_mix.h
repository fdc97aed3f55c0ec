#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "gamecore/pair.h"

namespace nestwell {

class IChip;
class IChipMix;
class Slot;

/// One row of a rule's table of mixes: two originals, in either order, and what they do together.
struct BombMix {
  /// Equality and hash for sets of rows: by their pairs.
  struct Comparer {
    bool operator()(const BombMix& a, const BombMix& b) const { return a.pair() == b.pair(); }
    std::size_t operator()(const BombMix& row) const { return std::hash<Pair<>>()(row.pair()); }
  };

  Ref<IChip> firstBomb;
  Ref<IChip> secondBomb;
  Ref<IChipMix> mix;

  /// The originals' names.
  Pair<> pair() const;
  Pair<Ref<IChip>> refPair() const { return {firstBomb, secondBomb}; }
  /// Whether the two chips were made from this row's originals.
  bool Joins(const IChip& a, const IChip& b) const;
  /// The first row that joins them, or null.
  static const BombMix* Find(std::span<const BombMix> rows, const IChip& a, const IChip& b);

  /// Draws the chip over to the cell of its partner.
  static Task Approach(Ref<IChip> chip, Ref<Slot> target, float seconds);
  /// Puts the mix in place of both chips, at the cell of the one that `moved` has come to.
  Ref<IChipMix> Merge(IChip& moved, IChip& met) const;

  void Describe(Schema& schema);
};

}  // namespace nestwell
