#pragma once

#include "match3/content/bombs/bomb_chip.h"
#include "match3/content/bombs/line_blast.h"
#include "match3/content/with_color.h"

namespace nestwell {

/// Fires along the lines that its original gives it.
class LineBomb : public BombChip {
 public:
  LineBlast lines;
  /// A clip can hold the blast back with this.
  bool animating = false;

  Task Destroying() override;
  void Describe(Schema& schema) override;

 private:
  void OnCreateDestroyingEffect(IEffect& effect) override { lines.Aim(effect); }
};

class CrossBomb final : public WithColor<LineBomb> {};

class CrossGrayBomb final : public ForTapRule<LineBomb> {};

}  // namespace nestwell
