#pragma once

#include "match3/content/bombs/bomb_chip.h"
#include "match3/content/with_color.h"

// The bombs that hit the eight cells around them.
namespace nestwell {

class SimpleBomb final : public WithColor<BombChip> {
 public:
  Task Destroying() override;
};

/// Goes off a moment later, and spares its own cell.
class GrayBomb final : public ForTapRule<BombChip> {
 public:
  Task Destroying() override;
};

}  // namespace nestwell
