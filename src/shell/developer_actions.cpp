/*
 * Binds action names to shortcuts that grant currency, finish a level or room, show ads, reset
 * quests or wipe the preferences. `DescribeDeveloperActions` does the binding, while the local
 * functions and short lambdas act through the game's shared instances and `GameConstants`. Actions
 * that change a balance write the value first and then refresh the display, if there is one.
 */
#include "shell/developer_actions.h"

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "level/gui_script.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/quests/quest_manager.h"
#include "match3/board/capabilities.h"
#include "match3/board/chip.h"
#include "match3/board/field_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

// What the developer panel's buttons do. An action that needs a level or a room does nothing elsewhere.
namespace nestwell {
namespace {

constexpr int kPiggyGems = 10;
constexpr int kRefilledLives = 4;

// The level actions test this before they touch `SessionInfo::current` or the assistants.
bool IsInLevel() { return gui_script::ins && SessionInfo::IsBeingPlayed(); }

void Complete() {
  if (!IsInLevel()) return;
  SessionInfo::current->ReachTheThiedStar();
  SessionInfo::current->rule->Complete();
}

void Bomb() {
  if (!IsInLevel()) return;
  // Works on a copy, because the filter below would otherwise strip the session's own list of its
  // other chips.
  std::vector<Ref<IChip>> bombs = SessionAssistant::main->chipPrefabs;
  std::erase_if(bombs, [](const Ref<IChip>& chip) { return !chip.As<IBomb>(); });
  // An empty list offers no index to draw, so nothing is added then.
  if (!bombs.empty())
    FieldAssistant::main->Add(bombs[Random::Game().Range(0, static_cast<int>(bombs.size()))]);
}

void BurnMove() {
  if (!IsInLevel()) return;
  SessionInfo::current->BurnMove();
  ItemCounter::RefreshAll();
}

void ShowNoLivesUI() {
  if (gui_script::ins) gui_script::ins->ShowNoLivesUI();
}

void RefillLives() {
  // Asks for four more lives whatever the player has; no total is set and no limit checked here.
  for (int life = 0; life < kRefilledLives; ++life) EnergyManager::Instance->AddEnergy();
}

void CompleteRoom() {
  if (!UIManager::instance) return;
  // Each slot is unlocked before the popup appears, so the room is already complete when it shows.
  for (const auto& slot : World::FindAll<SceneObject>()) slot->isUnlocked() = true;
  UIManager::instance->ShowRoomCompletedPopUp();
}

void ShowAll() {
  // Needs no guard: where there are no slots, the loop has nothing to do.
  for (const auto& slot : World::FindAll<SceneObject>()) slot->ShowForced();
}

void AddPiggyGems() {
  GameConstants::GemsPiggyBank += kPiggyGems;
  // The gems are added in any case; without the story canvas only this display step is skipped.
  if (UIStoryCanvasHandler::instance) UIStoryCanvasHandler::instance->storyHUDHandler->ShowHidePiggyBank();
}

/// Lifts a purchase of no ads first, so that the ad can be seen.
AdsManager& AdsAllowed() {
  // Nothing in these actions sets it back, so the value stays 0 after "ReqInt" or "ShowInt".
  GameConstants::NoAdsPurchased = 0;
  return *AdsManager::instance;
}

void ClearData() {
  Prefs::DeleteAll();
  // Quitting right after the wipe makes the next start begin from empty preferences. "DeleteAll"
  // does the same wipe but lets the game run on.
  Engine::Quit();
}

void RefreshBalances() {
  if (UIManager::instance) UIManager::instance->UpdateCoinsBalance();
}

/// Adds as many seasonal coins too.
void AddCoins(int amount) {
  // A negative amount lowers both balances, and no floor is applied here.
  GameConstants::Coins += amount;
  GameConstants::ChristmasCoins += amount;
  RefreshBalances();
}

void AddGems(int amount) {
  GameConstants::Gems += amount;
  RefreshBalances();
}

}  // namespace

// The strings are what callers use to find an action, so renaming one, even in its capitals, cuts
// off whatever refers to it.
void DescribeDeveloperActions(Schema& schema) {
  schema.Action<int>("AddCoins", AddCoins);
  schema.Action<int>("AddGems", AddGems);
  schema.Action("AddPiggyGems", AddPiggyGems);
  schema.Action("RefillLives", RefillLives);
  schema.Action("Complete", Complete);
  schema.Action("Bomb", Bomb);
  schema.Action("BurnMove", BurnMove);
  schema.Action("ShowNoLivesUI", ShowNoLivesUI);
  schema.Action("CompleteRoom", CompleteRoom);
  schema.Action("ShowAll", ShowAll);
  // The lambda looks the manager up when the action runs, so it need not exist yet when the
  // actions are described.
  schema.Action("ReqInt", [] { AdsAllowed().RequestInterstitialAd(); });
  schema.Action("ShowInt", [] { AdsAllowed().ShowADInterstitialAd(); });
  // The rewarded ad skips `AdsAllowed`, so these two actions leave a purchase of no ads in place.
  schema.Action("ReqRew", [] { AdsManager::instance->RequestRewardedAd(); });
  schema.Action("showRew", [] { AdsManager::instance->showRewardedAdVideo(); });
  // The ad networks' own test screen, which the test ads do not have.
  schema.Action("ShowMediationTestSuite", [] {});
  schema.Action("HandleMediationTestSuiteDismissed",
                [] { Log::Info("HandleMediationTestSuiteDismissed event received"); });
  schema.Action("RefreshDailyDeals", [] { DailyRewardsManager::instance->ForceRefreshDeals(); });
  schema.Action("ResetDailyQuest", [] { QuestManager::instance->GenerateTodaysQuests(); });
  schema.Action("ResetWeeklyQuest", QuestManager::ResetWeeklyQuests);
  schema.Action("CompleteRandomQuest", [] { QuestManager::instance->CompleteTaskCheat(); });
  schema.Action("ScoreCalc", [] { Scenes::Load("ScoreCalculator"); });
  // A loader at rest is inactive, where a scene file cannot reach it.
  schema.Action<std::string>("LoadScene", [](std::string name) {
    DontDestroy::instance->loadingHandler1->LoadScene(std::move(name));
  });
  schema.Action("ClearData", ClearData);
  schema.Action("DeleteAll", Prefs::DeleteAll);
}

}  // namespace nestwell
