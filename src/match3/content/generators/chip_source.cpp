#include "match3/content/generators/chip_source.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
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
  if (!std::exchange(working_, true)) StartTask(Work());
}

/// Looks every `delay` seconds whether to drop a chip. It asks rather than waits for time, so that a window
/// over a board that waits for a move may sleep: the looks fall on the frames that such waits would end on.
Task ChipSource::Work() {
  // As a wait for time ends a hair early, so that a whole number of frames is never one too few.
  constexpr double kTimeTolerance = 1e-5;
  for (;;) {
    co_await Until([this, due = Time::Now() + delay - kTimeTolerance]() mutable {
      if (Time::Now() < due) return false;
      if (IsHungry() && !IsGravityLocked() && SessionAssistant::main->IsEnabled()) return true;
      due = Time::Now() + delay - kTimeTolerance;
      return false;
    });
    LevelRule& rule = *SessionInfo::current->rule;
    if (rule.IsAwaitingMove()) rule.SetMode(PlayingMode::Gravity);
    if (rule.GetMode() == PlayingMode::Gravity) Fill();
  }
}

}  // namespace nestwell
