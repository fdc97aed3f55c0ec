#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "level/coin_reward.h"
#include "level/gui_script.h"
#include "level/widgets/dina_label.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "shell/analytics/events_helper.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

constexpr double kForceWinOfferSeconds = 2;
constexpr double kForceWinHideSeconds = 2.2;
constexpr double kWinDelaySeconds = 0.1;
constexpr int kLastLevelWithoutMoreGames = 10;
constexpr float kMoreGamesSeconds = 4;
constexpr float kCountDownDelay = 0.4f;
constexpr float kCountDownSeconds = 0.7f;

bool IsSeasonalLevel() { return GameConstants::isPlayingEventLevel == 1; }

void AdvanceLevel() {
  if (IsSeasonalLevel()) {
    ++GameConstants::CurrentChristmasLevel;
  } else {
    GameConstants::OriginalLevel = ++GameConstants::Level;
  }
}

/// Credits the coins for the level that the counter has just reached.
int CreditCoins() {
  if (IsSeasonalLevel()) {
    const int coins = CoinReward::ForSeasonalLevel();
    GameConstants::ChristmasCoins += coins;
    return coins;
  }
  const int coins = CoinReward::ForLevel(GameConstants::Level);
  GameConstants::Coins += coins;
  GameConstants::collectedCoins += coins;
  return coins;
}

}  // namespace

void gui_script::CheckIfAllGoalsComplete() { StartTask(OfferForceWin()); }

Task gui_script::OfferForceWin() {
  co_await Seconds(kForceWinOfferSeconds);
  if (askedForceWin || !SessionInfo::IsBeingPlayed() || !SessionInfo::current->IsCompleteTarget()) co_return;
  askedForceWin = true;
  if (!gameWinAlready) forceWinButton->SetActive(true);
}

void gui_script::ForceWin() {
  if (SessionInfo::IsBeingPlayed()) SessionInfo::current->rule->ForceWin();
  Invoke("DisableForceWin", kForceWinHideSeconds, [this] { DisableForceWin(); });
}

void gui_script::DisableForceWin() { forceWinButton->SetActive(false); }

void gui_script::ActiveEndScreen_func() { StartTask(WinRoutine()); }

Task gui_script::WinRoutine() {
  co_await Seconds(kWinDelaySeconds);
  // Up to the next wait everything is one save, so a level is either still to be won or paid for.
  if (!GameConstants::PiggyBankOffFromServer) GameConstants::gameWinOnceForPiggy = true;
  ReportWin();
  RefreshBoosters();
  SetGameStarted(true);
  ResetPauseScale();
  if (IsSeasonalLevel()) OfferOnlyExit();
  AdvanceLevel();
  PayReward();
  ShowHideBuyBooster(false, 1);
  SessionInfo::RemoveSavedSession();
  GameConstants::MiddleOfGame = 0;
  ShowMoreGames(kMoreGamesSeconds);
}

void gui_script::OfferOnlyExit() {
  gameWinContinueButton->SetActive(false);
  lowEndContinueButton->SetActive(false);
  gameWinExitButton->anchoredPosition.x = 0;
}

void gui_script::ReportWin() {
  ++GameConstants::completedMatch3LevelsWOQuitting;
  const std::string level = std::to_string(GameConstants::Level);
  EventsHelper::LogProgressionEventComplete();
  EventsHelper::LogEvent("level_" + level + "_complete");
  EventsHelper::LogEvent("match3_level_parameter", {{"level", level}});
}

void gui_script::PayReward() {
  const bool pays_coins = GameConstants::eventFolderName.empty();
  const int coins = pays_coins ? CreditCoins() : 0;
  for (const auto& label : {currentCoins_text, lowEndCoinsText}) label->SetText(coins);
  if (pays_coins) return;
  for (const auto& panel : {scoreWinPanel, scoreWinLowEndPanel}) panel->SetActive(false);
  for (const auto& panel : {keyWinPanel, keyWinLowEndPanel}) panel->SetActive(true);
}

void gui_script::ShowMoreGames(float delay) {
  if (GameConstants::Level <= kLastLevelWithoutMoreGames) return;
  Invoke("ShowMoreGamesDelayed", delay, [this] { ShowMoreGamesDelayed(); });
}

void gui_script::ShowMoreGamesDelayed() { endMoreGames->SetActive(true); }

void gui_script::OnTurnOffDuringPiggyAnimation() {
  for (const auto& node : {gemsContainer, pauseButtonObject, boostersObject}) node->SetActive(false);
  movesTextDinaElement->SetEnabled(false);
  const int moves = SessionInfo::current->GetMovesCount();
  if (moves <= 0) return;
  Tween::Value(this, static_cast<float>(moves), 0, kCountDownSeconds, [this](float left) {
    movesTextElement->SetText(static_cast<int>(std::lround(left)));
  }).Delay(kCountDownDelay);
}

}  // namespace nestwell
