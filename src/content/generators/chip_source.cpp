/*
 * Refills an empty slot from a loop that wakes every `delay` seconds and calls Fill only in
 * gravity mode. StartWorking starts that loop, and IsAnyEmpty asks whether a working source still
 * has room below it to fill.
 */
#include "content/generators/chip_source.h"

#include "engine/core/schema.h"
#include "match3/board/chip_physic.h"
#include "match3/board/slot.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"

namespace nestwell {

void ChipSource::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("delay", delay);
  schema.Field("marker", marker);
}

bool ChipSource::IsAnyEmpty() { return Contains<ChipSource>(&ChipSource::IsHungry); }

bool ChipSource::IsHungry() const { return working_ && IChipPhysic::IsAvailableForFalling(slot); }

void ChipSource::StartWorking(bool drops_specials) {
  if (marker) marker->SetActive(drops_specials && !Slot::HasSlot(slot->position + Side::Top));
  // The exchange lets a repeated call update the marker without starting a second loop, which
  // would fill twice as often.
  if (!std::exchange(working_, true)) StartTask(Work());
}

Task ChipSource::Work() {
  for (;;) {
    co_await Seconds(delay);
    if (!IsHungry() || IsGravityLocked() || !SessionAssistant::main->IsEnabled()) continue;
    LevelRule& rule = *SessionInfo::current->rule;
    // Leaving the wait for a move first lets the check below pass in the same round.
    if (rule.IsAwaitingMove()) rule.SetMode(PlayingMode::Gravity);
    if (rule.GetMode() == PlayingMode::Gravity) Fill();
  }
}

}  // namespace nestwell
