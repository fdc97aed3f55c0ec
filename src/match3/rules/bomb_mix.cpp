/*
 * Combines two special chips into one effect. `Find` picks the row whose originals the chips came
 * from, `Approach` slides one chip to the other's cell, and `Merge` swaps both for the mix and
 * hits their slots.
 */
#include "match3/rules/bomb_mix.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "gamecore/content.h"
#include "gamecore/maths/easing_functions.h"
#include "match3/board/slot.h"
#include "match3/content/mixes/chip_mix.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {

void BombMix::Describe(Schema& schema) {
  schema.Field("firstBomb", firstBomb);
  schema.Field("secondBomb", secondBomb);
  schema.Field("mix", mix);
}

// Both bombs must be set, as they are dereferenced here and in `Joins`.
Pair<> BombMix::pair() const { return {firstBomb->Name(), secondBomb->Name()}; }

// Compares the originals' nodes, not their names, so two originals with the same name stay
// distinct.
bool BombMix::Joins(const IChip& a, const IChip& b) const {
  return Pair<Node*>{&firstBomb->GetNode(), &secondBomb->GetNode()} ==
         Pair<Node*>{a.original().Get(), b.original().Get()};
}

// The result points into `rows` and lasts no longer than they do.
const BombMix* BombMix::Find(std::span<const BombMix> rows, const IChip& a, const IChip& b) {
  const auto found = std::ranges::find_if(rows, [&](const BombMix& row) { return row.Joins(a, b); });
  return found == rows.end() ? nullptr : &*found;
}

Task BombMix::Approach(Ref<IChip> chip, Ref<Slot> target, float seconds) {
  const Vec2 from = chip->slot->Centre();
  // The chip may vanish between frames, so it is tested before each step. A time of zero skips the
  // loop and its division.
  for (float passed = 0; passed < seconds && chip; passed += Time::Delta()) {
    // The easing starts slowly: a quarter of the way through the time, the chip has covered an
    // eighth of the distance.
    chip->GetNode().SetPosition(
        Lerp(from, target->Centre(), EasingFunctions::easeInOutQuad(passed / seconds)));
    co_await NextFrame();
  }
}

Ref<IChipMix> BombMix::Merge(IChip& moved, IChip& met) const {
  // Taken first, because the chips are detached from their slots below.
  Slot& from = *moved.slot;
  Slot& to = *met.slot;
  const Ref<IChipMix> merged = Content::Emit(mix);
  merged->GetNode().SetPosition(to.Centre());
  // The mix is prepared while both chips still sit in their slots.
  merged->Prepare(moved, met);
  const HitContext context({from, to}, HitReason::Matching);
  merged->Activate();

  ++SessionInfo::current->rule->matchDate;
  // Detached before the hits, so that the slots are hit without these two as their content.
  from.DetachContent(moved);
  to.DetachContent(met);
  from.Hit(context);
  to.Hit(context);
  moved.Hide();
  met.Hide();
  return merged;
}

}  // namespace nestwell
