#pragma once

#include "match3/board/item_color.h"
#include "match3/content/bombs/line_blast.h"
#include "match3/content/mixes/chip_mix.h"

namespace nestwell {

/// Hits the five by five cells around the second chip, one ring after the other.
class BigExplosionMix final : public IChipMix {
 public:
  void Prepare(IChip& firstChip, IChip& secondChip) override;

 private:
  Task Destroying() override;

  int2 position;
  ItemColor color = ItemColor::Unknown;
  int score = 0;
};

/// Fires along several lines from the second chip's cell.
class CrossExplosionMix final : public IChipMix {
 public:
  LineBlast lines;

  void Prepare(IChip& firstChip, IChip& secondChip) override;
  void Describe(Schema& schema) override;

 private:
  Task Destroying() override;
  void OnCreateDestroyingEffect(IEffect& effect) override;

  int2 position;
  ItemColor color = ItemColor::Unknown;
};

/// Leaves it to the chip with the higher mixing priority, or on a tie to the second.
class IMixableChipMix final : public IChipMix {
 public:
  /// Throws when neither is mixable.
  void Prepare(IChip& firstChip, IChip& secondChip) override;

 private:
  Task Destroying() override { return std::move(logic); }

  Task logic;
};

}  // namespace nestwell
