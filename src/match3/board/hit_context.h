#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace nestwell {

class Slot;

enum class HitReason { Unknown, Matching, BombExplosion, Reaction };

/// Why cells are hit, and which are hit together. The default one stands for a hit with no context.
/// Making one with a group raises `Project::onHitSolution`; copying it does not.
class HitContext {
 public:
  std::vector<Ref<Slot>> group;
  HitReason reason = HitReason::Unknown;

  HitContext() = default;
  explicit HitContext(HitReason why) : reason(why) {}
  /// Missing cells are left out.
  HitContext(std::vector<Ref<Slot>> slots, HitReason why);
  HitContext(Slot& slot, HitReason why);
};

}  // namespace nestwell
