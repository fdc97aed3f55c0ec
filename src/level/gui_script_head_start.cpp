/*
 * Places the chosen head start bombs on the board and charges for them once play has begun. Bomb()
 * stores the choice, and ShowBombAnimations() starts a task that adds the chips one by one with
 * input off, notes them in the stored flags and saves the session. SetGameStarted() decides from
 * the move count whether the level has begun, and only then lets ConsumeBombs() take the bombs
 * from stock. The choices in GameConstants and the HeadStartBomb flags carry the state between
 * these steps, so noting must come before charging.
 */
#include <algorithm>

#include "base/analytics/events_helper.h"
#include "level/gui_script.h"
#include "liveops/quests/quest_manager.h"
#include "match3/board/field_assistant.h"
#include "match3/content/bombs/area_bomb.h"
#include "match3/content/bombs/line_bomb.h"
#include "match3/content/bombs/node_bomb.h"
#include "match3/content/bombs/rocket_chip.h"
#include "match3/content/head_start/head_start_bomb.h"
#include "match3/design/level_design.h"
#include "match3/session/level_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

/// Gives the board time to be built.
constexpr double kPlacementDelay = 0.2;
constexpr double kLowEndExtraDelay = 2;
constexpr double kSecondsBetweenBombs = 0.4;
constexpr double kSecondsBeforeCake = 0.6;
constexpr double kSettleSeconds = 1;

using enum GameConstants::BombBoosts;

template <class Kind>
Ref<IChip> Original(std::string_view short_name = {}) {
  return Content::GetPrefab<Kind>(
      [short_name](const Kind& bomb) { return Strings::Contains(bomb.shortName, short_name); });
}

}  // namespace

// Three slots hold the choice. "vB", "hB" and "Jam" share the second, so a later one replaces an
// earlier one, and an unknown type changes nothing.
void gui_script::Bomb(const std::string& type) {
  if (type == "sB") GameConstants::bombBoost1 = SIMPLEBOMB;
  if (type == "vB") GameConstants::bombBoost2 = VERTICALBOMB;
  if (type == "hB") GameConstants::bombBoost2 = HORIZONTALBOMB;
  if (type == "Jam") GameConstants::bombBoost2 = JAM;
  if (type == "Cake") GameConstants::bombBoost3 = CAKE;
}

bool& gui_script::TimerWasOn(int bomb) {
  return bomb == 1   ? headStartBooster1TimerWasON
         : bomb == 2 ? headStartBooster2TimerWasON
                     : headStartBooster3TimerWasON;
}

void gui_script::ShowBombAnimations() { StartTask(PlaceBombs()); }

Task gui_script::PlaceBombs() {
  doingHeadstartBoostres = true;
  co_await Seconds(kPlacementDelay);
  if (GameConstants::isLowEndDevice()) co_await Seconds(kLowEndExtraDelay);
  co_await PlaceChosenBombs();
  doingHeadstartBoostres = false;
  if (!SessionInfo::IsBeingPlayed()) usedBooster = false;
  if (!SessionInfo::current) co_return;

  // The flags must be written while the choice is still set, because SetGameStarted() may consume
  // the bombs and clear it. The return above protects that call, which reads the move count from
  // the current session.
  NotePlacedBombs();
  SetGameStarted(false);
  if (usedBooster) {
    EnableInput(true);
    Invoke("EnableInputInvoke", kSettleSeconds, [this] { EnableInputInvoke(); });
  }
  Invoke("BombAnimationDone", kSettleSeconds, [this] { BombAnimationDone(); });
  if (!IsTutorialLevel() && SessionInfo::IsBeingPlayed()) SessionInfo::current->Save(true);
}

Task gui_script::PlaceChosenBombs() {
  if (GameConstants::bombBoost1 == SIMPLEBOMB) {
    co_await PlaceBomb(kSecondsBetweenBombs, Original<SimpleBomb>());
    co_await PlaceBomb(kSecondsBetweenBombs, Original<SimpleBomb>());
  }
  if (GameConstants::bombBoost2 == JAM) {
    co_await PlaceBomb(0, Original<RocketChip>());
  } else if (GameConstants::bombBoost2 != NONE) {
    co_await PlaceBomb(kSecondsBetweenBombs, Original<CrossBomb>("vB"));
    co_await PlaceBomb(kSecondsBetweenBombs, Original<CrossBomb>("hB"));
  }
  if (GameConstants::bombBoost3 == CAKE) co_await PlaceBomb(kSecondsBeforeCake, Original<NodeBomb>("CK"));
}

// In the same save as the board that holds them, or a game killed meanwhile would charge for bombs it lost.
void gui_script::NotePlacedBombs() {
  for (int number = 1; number <= HeadStartBomb::kCount; ++number) {
    const HeadStartBomb& bomb = HeadStartBomb::Number(number);
    // A JAM is left unmarked, so ConsumeBombs() finds it by its choice alone and checks its timer
    // at that moment.
    bomb.placed = bomb.IsChosen() && bomb.choice != JAM;
    bomb.placedFree = TimerWasOn(number);
  }
}

Task gui_script::PlaceBomb(double delay, Ref<IChip> original) {
  usedBooster = true;
  EnableInput(false);
  if (delay > 0) co_await Seconds(delay);
  // The two end flags also release the wait, and then no chip is added unless play is on.
  co_await Until([this] { return SessionInfo::IsBeingPlayed() || gameOver_bool || gameLose_bool; });
  if (!SessionInfo::IsBeingPlayed()) co_return;
  FieldAssistant::main->Add(original, Ref<Slot>(), ItemColor::Unknown, true);
  CreateEffectBoostersNow();
}

void gui_script::CreateEffectBoostersNow() {
  // Taking the list out with an exchange leaves it empty, so each position gets its effect once.
  for (const Vec2 position : std::exchange(boosterPositions, {}))
    bombParticleEffect->Instantiate()->SetPosition(position);
}

void gui_script::EnableInputInvoke() {
  usedBooster = false;
  bombAnimatinDone = true;
  EnableInput(true);
}

void gui_script::SetGameStarted(bool gameEnd) {
  const int moves = SessionInfo::current->GetMovesCount();
  // A tutorial level counts as started at once: with 20 moves the start count is 21, and 20 < 21.
  // Otherwise the highest count seen is kept, so if that is 25, having 25 moves means not started
  // and 24 means started.
  levelStartMovesCount = IsTutorialLevel() ? moves + 1 : std::max(levelStartMovesCount, moves);
  Log::Info("Set game started {} {}", levelStartMovesCount, moves);

  const bool started = moves < levelStartMovesCount || gameEnd;
  setGameStarted |= started;
  const int consumed = started ? ConsumeBombs() : 0;
  if (consumed > 0) QuestManager::AddProgressForTask(QuestManager::AllQuests::USE_HEADSTART_BOOSTER, 1);
  if (consumed >= QuestManager::UseHeadstartBoostersTogetherCount) {
    QuestManager::AddProgressForTask(QuestManager::AllQuests::USE_HEADSTART_BOOSTER_IN_COMBINATION, 1);
  }
}

// A resumed level knows of its bombs only through the stored flags.
int gui_script::ConsumeBombs() {
  int consumed = 0;
  for (int number = 1; number <= HeadStartBomb::kCount; ++number) {
    const HeadStartBomb& bomb = HeadStartBomb::Number(number);
    if (!bomb.IsChosen() && !bomb.placed) continue;
    const bool free = bomb.placed ? bomb.placedFree : TimerWasOn(number);
    if (!free) bomb.stock = std::max(bomb.stock - 1, 0);
    // With both marks cleared, a second call passes this bomb by, so stock, analytics and quests
    // count it once.
    bomb.choice = NONE;
    bomb.placed = false;
    EventsHelper::LogResourcesEventSink(bomb.analyticsName, 1);
    ++consumed;
  }
  return consumed;
}

Task gui_script::SetGameStartedDelay(float delay) {
  co_await Seconds(delay);
  const auto design = LevelAssistant::main->GetDesign(GameConstants::Level);
  // Measured against the design's own move count, not against levelStartMovesCount.
  if (SessionInfo::current && design && SessionInfo::current->GetMovesCount() < design->movesCount) {
    SetGameStarted(true);
  }
}

}  // namespace nestwell
