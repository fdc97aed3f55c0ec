#include <algorithm>

#include "level/gui_script.h"
#include "match3/design/level_design.h"
#include "match3/session/level_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

/// Gives the board time to be built.
constexpr double kPlacementDelay = 0.2;
constexpr double kLowEndExtraDelay = 2;
constexpr double kSettleSeconds = 1;

}  // namespace

void gui_script::ShowBombAnimations() { StartTask(PlaceBombs()); }

Task gui_script::PlaceBombs() {
  doingHeadstartBoostres = true;
  co_await Seconds(kPlacementDelay);
  if (GameConstants::isLowEndDevice()) co_await Seconds(kLowEndExtraDelay);
  doingHeadstartBoostres = false;
  if (!SessionInfo::current) co_return;
  SetGameStarted(false);
  Invoke("BombAnimationDone", kSettleSeconds, [this] { bombAnimatinDone = true; });
  if (!IsTutorialLevel()) SessionInfo::current->Save(true);
}

void gui_script::SetGameStarted(bool gameEnd) {
  const int moves = SessionInfo::current->GetMovesCount();
  levelStartMovesCount = IsTutorialLevel() ? moves + 1 : std::max(levelStartMovesCount, moves);
  Log::Info("Set game started {} {}", levelStartMovesCount, moves);
  if (moves < levelStartMovesCount || gameEnd) setGameStarted = true;
}

Task gui_script::SetGameStartedDelay(float delay) {
  co_await Seconds(delay);
  const auto design = LevelAssistant::main->GetDesign(GameConstants::Level);
  if (SessionInfo::current && design && SessionInfo::current->GetMovesCount() < design->movesCount) {
    SetGameStarted(true);
  }
}

}  // namespace nestwell
