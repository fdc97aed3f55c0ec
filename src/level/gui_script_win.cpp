/*
 * Settles a won level: counters, quests, coins, piggy bank and the panels that follow.
 * WinRoutine() books the win in one stretch, reporting first while the level number is still the
 * one just won, then advancing it, then paying by the new number. Only afterwards does it wait for
 * the piggy bank and queue the panel of more games. Separately, OfferForceWin() shows a button two
 * seconds after the goals are checked, and pressing it asks the rule to win.
 */
#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "level/coins/coin_reward.h"
#include "level/gui_script.h"
#include "level/widgets/dina_label.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/quests/quest_manager.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

using Quest = QuestManager::AllQuests;

constexpr double kForceWinOfferSeconds = 2;
constexpr double kForceWinHideSeconds = 2.2;
constexpr double kWinDelaySeconds = 0.1;
// Compared after AdvanceLevel() on a win, so winning level 9 gives 10 and no panel, and winning
// level 10 gives 11 and the panel.
constexpr int kLastLevelWithoutMoreGames = 10;
constexpr float kMoreGamesSeconds = 4;
constexpr int kPiggyGemsForWin = 25;
constexpr double kPiggyDelaySeconds = 3.5;
constexpr float kCountDownDelay = 0.4f;
constexpr float kCountDownSeconds = 0.7f;

bool IsSeasonalLevel() { return GameConstants::isPlayingEventLevel == 1; }

void ReportWin() {
  // Runs before the level is advanced: if quests started at level 20, winning level 19 would
  // trigger them.
  if (GameConstants::Level == GameConstants::levelToStartQuests - 1) QuestManager::TriggerAtLevel();
  EventsHelper::LogProgressionEventComplete();
  QuestManager::AddProgressForTask(Quest::CLEAR_LEVELS_WITH_QUIT, 1);
  // An exact match, so a run earns this once: with a target of 5, the fifth win counts and the
  // sixth does not.
  if (++GameConstants::completedMatch3LevelsWOQuitting == QuestManager::ClearLevelsInARowCount) {
    QuestManager::AddProgressForTask(Quest::CLEAR_LEVELS_IN_ROW, 1);
  }
  const std::string level = std::to_string(GameConstants::Level);
  EventsHelper::LogEvent("level_" + level + "_complete");
  EventsHelper::LogEvent("match3_level_parameter", {{"level", level}});
}

void AdvanceLevel() {
  if (DynamicEvents::IsRunning() && !GameConstants::eventFolderName.empty()) {
    // An event with levels of its own counts them itself.
    if (DynamicEvents::IsRunning(EventNames::kGiftBox))
      GameConstants::Level = DynamicEvents::instance->completedLevels;
  } else if (IsSeasonalLevel()) {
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

/// False while the piggy bank is not on offer.
bool FeedPiggyBank() {
  PiggyBankManager::ProcessPiggyBank();
  if (!PiggyBankManager::isPiggyBankOn) return false;
  // Winning with 7 moves left adds 25 + 7 = 32 gems.
  GameConstants::GemsPiggyBank += kPiggyGemsForWin + SessionInfo::current->GetMovesCount();
  return true;
}

/// From the start of the piggy bank's animation until it has made room.
float PiggySeconds() {
  const bool moves_left = SessionInfo::current->GetMovesCount() > 0;
  if (GameConstants::GemsPiggyBank < PiggyBankManager::kCapacity) return moves_left ? 4.3f : 3.5f;
  return moves_left ? 3.2f : 2.2f;
}

}  // namespace

void gui_script::CheckIfAllGoalsComplete() { StartTask(OfferForceWin()); }

Task gui_script::OfferForceWin() {
  co_await Seconds(kForceWinOfferSeconds);
  // Everything is tested after the two seconds, because the session may have ended in the
  // meantime; askedForceWin keeps the offer to one showing.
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
  // Passing true counts the level as started whatever the moves say, so bombs chosen for it are
  // used up even on a win without a spent move.
  SetGameStarted(true);
  ResetPauseScale();
  if (IsSeasonalLevel() && !(DynamicEvents::instance && DynamicEvents::instance->currentEvent))
    OfferOnlyExit();
  AdvanceLevel();
  PayReward();
  DynamicEvents::CountWin();
  const bool piggy_fed = FeedPiggyBank();
  ShowHideBuyBooster(false, 1);
  SessionInfo::RemoveSavedSession();
  GameConstants::MiddleOfGame = 0;

  if (piggy_fed) {
    co_await Seconds(kPiggyDelaySeconds);
    piggyUI->SetActive(true);
  }
  // PiggySeconds() reads the current session after the wait, so that object must still exist here
  // although its saved copy is gone. With moves left and room in the bank, the panel comes 3.5 +
  // 4.3 = 7.8 seconds after the win is booked.
  ShowMoreGames(piggy_fed ? PiggySeconds() : kMoreGamesSeconds);
}

void gui_script::OfferOnlyExit() {
  gameWinContinueButton->SetActive(false);
  lowEndContinueButton->SetActive(false);
  gameWinExitButton->anchoredPosition.x = 0;
}

void gui_script::PayReward() {
  // A level from an event folder pays no coins: the labels show 0 and the key panels replace the
  // score panels.
  const bool pays_coins = GameConstants::eventFolderName.empty();
  const int coins = pays_coins ? CreditCoins() : 0;
  for (const auto& label : {currentCoins_text, lowEndCoinsText}) label->SetCount(coins);
  if (pays_coins) return QuestManager::AddProgressForTask(Quest::EARN_MONEY, coins);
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
  // Starts after 0.4 seconds and reaches zero at 0.4 + 0.7 = 1.1. Rounding keeps the label on
  // whole numbers on the way down.
  Tween::Value(this, static_cast<float>(moves), 0, kCountDownSeconds, [this](float left) {
    movesTextElement->SetCount(static_cast<int>(std::lround(left)));
  }).Delay(kCountDownDelay);
}

}  // namespace nestwell
