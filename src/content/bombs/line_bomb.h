#pragma once

#include "content/bombs/bomb_chip.h"
#include "content/bombs/line_blast.h"
#include "content/with_color.h"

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
