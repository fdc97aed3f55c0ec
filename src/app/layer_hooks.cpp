/*
 * Fills in the hooks of the lower layers with functions of the higher ones. `ConnectLayers` runs
 * at the end of `RegisterTypes`, before any scene is asked for, so a hook that needs a live object
 * looks it up when it is called and not when it is set.
 */
#include "app/app.h"
#include "base/dont_destroy.h"
#include "base/time/true_time.h"
#include "economy/ads/ads_manager.h"
#include "level/gui_script.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_data.h"
#include "liveops/level_screen.h"
#include "liveops/quests/quest_manager.h"
#include "match3/kit/item_counter.h"
#include "match3/session/level_hooks.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/developer_actions.h"

// A layer calls the ones above it only through the hooks that it owns; here they are set, once, as the game
// starts.
namespace nestwell {

namespace {

void ConnectLevel() {
  LevelHooks::boosterUsed = [] {
    QuestManager::AddProgressForTask(QuestManager::AllQuests::USE_BOOSTER_IN_MATCH_THREE, 1);
  };
  LevelHooks::bombMade = [] {
    QuestManager::AddProgressForTask(QuestManager::AllQuests::CREATE_BOOSTERS_IN_LEVEL, 1);
  };
  // Assigned directly, without a lambda, because the functions are static and need no object at
  // this point.
  LevelHooks::levelStarted = DynamicEvents::NoteLevelStart;
  LevelHooks::levelEnded = DynamicEvents::FinishLevel;
  LevelHooks::giftBoxRunning = [] { return DynamicEvents::IsRunning(EventNames::kGiftBox); };
  gui_script::returnToRoom = AssetBundleGUI::ReturnToRoom;
  // False while no `gui_script` instance exists, as `over` is too.
  LevelScreen::shown = [] { return static_cast<bool>(gui_script::ins); };
  LevelScreen::over = [] { return gui_script::ins && gui_script::ins->gameOver_bool; };
  // Unlike the two above, this does not test the instance: call it only while `shown` is true.
  LevelScreen::offerOnlyExit = [] { gui_script::ins->OfferOnlyExit(); };
}

}  // namespace

void App::ConnectLayers() {
  TrueTime::timeKnown = ItemCounter::RefreshAll;
  // The lambda reads `AdsManager::instance` at each request, so an instance must exist by then,
  // though not yet here.
  DontDestroy::ads = {.testing = AdsManager::IsTesting,
                      .countLaunch = AdsManager::CountLaunch,
                      .requestInterstitial = [] { AdsManager::instance->RequestInterstitialAd(); }};
  DontDestroy::developerActions = DescribeDeveloperActions;
  ConnectLevel();
}

}  // namespace nestwell
