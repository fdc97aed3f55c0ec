/*
 * Compares the session's score with the design's third-star score, and offers the star signal as
 * its control event.
 */
#include "match3/content/goals/stars_goal.h"

#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {

bool StarsGoal::IsComplete() const {
  return SessionInfo::current->GetScore() >= SessionInfo::current->design->thirdStarScore;
}

Signal<>* StarsGoal::GetControlEvent() const { return &Project::onReachedTheStar; }

// Adds up everything in the slot, not just its current content.
int StarsGoal::GetAssess(const Slot& slot) const {
  int worth = 0;
  for (const auto& content : slot.Content()) worth += content->RewardOrZero();
  return worth;
}

// Counts the stars still missing, using the enum's value as a number.
std::string StarsGoal::CurrentText() const {
  return std::to_string(static_cast<int>(StarType::Third) - SessionInfo::current->GetStarCount());
}

}  // namespace nestwell
