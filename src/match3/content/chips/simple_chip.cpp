/*
 * Scores a point for each coloured chip destroyed, before its clip plays, and restocks life buoys
 * on flood levels.
 */
#include "match3/content/chips/simple_chip.h"

#include "match3/board/field_assistant.h"
#include "match3/content/goals/flood_goal.h"
#include "match3/session/session_info.h"

namespace nestwell {

Task ScoringChip::Destroying() {
  SessionInfo::current->AddScorePoint(1);
  co_await Perform("Destroying");
}

bool LifeBuoyChip::IsCompatibleWithGoal(const ILevelGoal& goal) const { return goal.Is<FloodGoal>(); }

bool SodaGoalReaction::IsSuitable() const { return SessionInfo::current->IsLevelGoal<FloodGoal>(); }

Task SodaGoalReaction::React() {
  constexpr int kNewChips = 2;
  constexpr double kSecondsApart = 0.2;
  // One active life buoy is enough to skip the restocking, so new ones come only when the last is
  // gone.
  if (ILiveContent::Contains<LifeBuoyChip>(&LifeBuoyChip::isActiveContent)) co_return;
  for (int added = 0; added < kNewChips; ++added) {
    FieldAssistant::main->Add<LifeBuoyChip>();
    // The pause follows the second chip too, so gravity starts 0.4 seconds after the first.
    co_await Seconds(kSecondsApart);
  }
  co_yield ReactionResult::Gravity;  // their new colours may have made a match
}

}  // namespace nestwell
