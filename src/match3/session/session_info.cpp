// Moves, score, goals and statistics of the running level.
#include "match3/session/session_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/analytics/glint_analytics.h"
#include "economy/profile/current_user.h"
#include "gamecore/utils.h"
#include "level/gui_script.h"
#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

/// In cells a second.
constexpr float kScrollSpeed = 3;

}  // namespace

int SessionInfo::level() const { return design->number; }

// A mask entry pairs the design's colour with the one in play; the second is the one wanted here.
ItemColor SessionInfo::RandomColor() const { return Utils::GetRandom(colorMask).second; }

int SessionInfo::GetMovesCount() const { return design->movesCount; }

// With 1 move left this returns true and leaves 0; the next call returns false and the count stays
// at 0.
bool SessionInfo::BurnMove() {
  if (OutOfLimit()) return false;
  SetMovesCount(GetMovesCount() - 1);
  return true;
}

void SessionInfo::SetMovesCount(int count) {
  design->movesCount = count;
  // The HUD may not exist, and once its game is over its counter keeps the last number.
  if (gui_script::ins && !gui_script::ins->gameOver_bool) gui_script::ins->currentMovesLeft_int = count;
}

void SessionInfo::AddMove() { ++design->movesCount; }

void SessionInfo::AddScorePoint(int count) {
  score += count;
  Project::onScoreChanged.Emit();
  // starCount is what was last announced, so a leap over several thresholds is told once. With
  // stars at 100, 200 and 300, going from 90 to 240 moves it from 0 to 2 with one signal.
  if (GetStarCount() == starCount) return;
  starCount = GetStarCount();
  Project::onReachedTheStar.Emit();
}

// Sends no signal. The stars are announced by the next AddScorePoint, which finds starCount
// behind.
void SessionInfo::ReachTheThiedStar() { score = design->thirdStarScore; }

int SessionInfo::GetStarCount() const {
  // Tested from the highest down, which relies on thresholds that rise from star to star. Meeting
  // one exactly is enough.
  if (score >= design->thirdStarScore) return 3;
  if (score >= design->secondStarScore) return 2;
  return score >= design->firstStarScore ? 1 : 0;
}

bool SessionInfo::IsFaildedTarget() const {
  return std::ranges::any_of(goals, [](const auto& goal) { return goal->IsFailed(); });
}

bool SessionInfo::IsCompleteTarget() {
  // Once set, the goals are no longer asked. With no goals at all, all_of holds and the first call
  // sets it.
  _isCompleteTarget = _isCompleteTarget ||
                      std::ranges::all_of(goals, [](const auto& goal) { return goal && goal->IsComplete(); });
  return _isCompleteTarget;
}

bool SessionInfo::DeepIndexUpdate(bool force) {
  const auto guide = GetGoal<IDeepLevelGoal>();
  if (!design->deep || !guide) return false;
  // For a depth of 20 and a window of 9 rows the index stays within 0 to 11: from 10, a change of
  // 3 gives 11. CheckPlayable keeps the upper bound from falling below 0.
  const int index =
      std::clamp(deepIndex + guide->ChangeDeepIndex(), 0, design->deepHeight - design->height());
  // With `force` the slots are recalculated even if the window stays put, and the camera is not
  // scrolled.
  if (index == deepIndex && !force) return false;

  deepIndex = index;
  // Replaced before the slots are recalculated, so that they can follow the new window.
  activeArea = {{0, deepIndex}, design->fieldSize};
  Slot::CalculateActiveSlots();
  if (!force) GameCamera::main->ShowField(kScrollSpeed);
  return true;
}

std::vector<std::string> SessionInfo::SessionEventKeys() const {
  const auto& statistic = CurrentUser::main->sessions[level()];
  return {
      fmt::format("Level Number:{}", level()),
      fmt::format("Score:{}", score),
      fmt::format("Best Score:{}", statistic.bestScore),
      fmt::format("Total Session Count:{}", CurrentUser::main->sessionCount),
      fmt::format("Session Count:{}", statistic.totalCount),
      fmt::format("Successed Count:{}", statistic.successedCount),
      fmt::format("Failed Count:{}", statistic.failedCount),
      fmt::format("Escaped Count:{}", statistic.escapedCount),
  };
}

void SessionInfo::Record(Outcome outcome) const {
  using Statistic = UserMatch3::LevelStatistic;
  struct Entry {
    int Statistic::* count;
    const char* event;
  };
  // Indexed by the value of Outcome, so the rows must keep the order of that enum: Escaped is 2
  // and picks the third.
  static constexpr Entry kByOutcome[] = {
      {&Statistic::successedCount, "Level Session Complete"},
      {&Statistic::failedCount, "Level Session Failed"},
      {&Statistic::escapedCount, "Level Session Escaped"},
  };
  const Entry& entry = kByOutcome[static_cast<int>(outcome)];

  CurrentUser& player = *CurrentUser::main;
  ++player.sessionCount;
  player.UpdateLevelStatistic(level(), [&](Statistic& statistic) {
    ++statistic.totalCount;
    ++(statistic.*entry.count);
    // Only a win can raise the best score; a lost or escaped play just adds to the counts.
    if (outcome == Outcome::Won) statistic.bestScore = std::max(statistic.bestScore, score);
  });
  UserUtils::WriteProfileOnDevice(player);
  // The keys are put together after the update, so the reported counts include this play.
  GlintAnalytics::Event(entry.event, SessionEventKeys());
}

}  // namespace nestwell
