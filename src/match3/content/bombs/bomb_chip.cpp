/*
 * Turns a bomb's explosion into a hit on its own cell, and lets a projectile plant a bomb where it
 * lands.
 */
#include "match3/content/bombs/bomb_chip.h"

#include "match3/board/field_assistant.h"
#include "match3/rules/tap/match_click_rule.h"

namespace nestwell {

void BombChip::Explode() { slot->HitAndScore(); }

Task BombChip::PlantAndHit(Ref<Slot> cell, Ref<IChip> bomb, ItemColor color, HitContext hit, double pause) {
  const Ref<ISlotContent> found = cell->GetCurrentContent();
  if (bomb && found && found->Is<IDefaultSlotContent>() && !found->destroying()) {
    const Ref<ISlotContent> planted = FieldAssistant::main->Add(bomb, cell, color);
    --planted->birthDate;
    co_await Seconds(pause);
    // A bomb that went off or vanished during the pause has left nothing for this hit to do.
    if (!planted || planted->destroying()) co_return;
  }
  cell->HitAndScore(hit);
}

bool IsTapRule(const LevelRule& rule) { return rule.Is<MatchClickRule>(); }

}  // namespace nestwell
