/*
 * Starts the game from different saved states and checks what comes of them: the stocks, the
 * launch counter, the ads held back until the terms are accepted, the first scene and the
 * language. Whatever a launch reads is written to GameConstants, Prefs or Settings before Launch
 * is called. Other tests drive the scene loaders, the loading overlay and the connectivity check,
 * and move time on themselves through Player, so the waits are exact.
 */
#include <fmt/core.h>

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/loading.h"
#include "base/saves/kest_player_prefs.h"
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/view/screen.h"
#include "platform/device/device.h"
#include "platform/services/test_ads.h"
#include "platform/settings.h"
#include "platform/text/localization.h"
#include "server/content_server.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

using StartUp = MenuTest;

// Level 40 stands for progress. The missing key shows that the step which would record the initial
// values was passed over, and tornado reads 3 although the test never sets it.
TEST_F(StartUp, APlayerWithProgressKeepsTheirStocks) {
  GameConstants::Level = 40;
  Launch("Gallery");
  EXPECT_EQ(GameConstants::tornado, 3);
  EXPECT_FALSE(Prefs::HasKey("initialValuesSet"));
}

TEST_F(StartUp, TheFirstSceneLoadedAgainLeadsToTheMenuAndCountsNoLaunch) {
  Launch("Gallery");
  const int launches = GameConstants::GameLaunchCounterReal;
  DontDestroy::instance->loadingHandler2->LoadScene(KestPlayerPrefs::kFirstScene);
  Await("MainMenu");
  EXPECT_EQ(GameConstants::GameLaunchCounterReal, launches);
  // Loading the first scene again must not leave a second KestPlayerPrefs alive beside the one
  // from the launch.
  EXPECT_EQ(World::FindAll<KestPlayerPrefs>().size(), 1u);
}

TEST_F(StartUp, NoAdIsShownLoadedOrCountedBeforeTheTermsAndThePacingRunsFromThem) {
  // The fixture has bought off the ads and accepted the terms; both are taken back, or there would
  // be nothing to hold back.
  GameConstants::NoAdsPurchased = 0;
  Prefs::SetInt("termsOfService", 0);
  // The saves have to outlive the shutdown, or the terms accepted below would be gone again at the
  // last launch.
  const auto launch = [] {
    Engine::ShutDown();
    Launch();  // up to the end of the boot bar
  };
  // The manager is looked up on each call because a relaunch may have replaced it. A network that
  // has merely been initialised counts as well, not just one with an ad ready.
  const auto anything_loaded = [] {
    const AdsManager& ads = *AdsManager::instance;
    return ads.appLovin->sdkInitialized || ads.appLovin->interstitialAdReady ||
           ads.appLovin->rewardedAdReady || ads.admob->admobInerstitialAdLoaded() ||
           ads.admob->adMobRewardedAdLoaded() || ads.chartboost->InerstitialAdLoaded() ||
           ads.chartboost->RewardedAdLoaded();
  };
  for (int number = 1; number <= 3; ++number) {
    launch();
    EXPECT_TRUE(IsShown("Terms")) << "launch " << number;
    EXPECT_FALSE(TestAds::OnScreen()) << "launch " << number;
    // Five seconds give a delayed start or load the time to show itself.
    Player::RunSeconds(5);
    EXPECT_FALSE(anything_loaded()) << "launch " << number;
    EXPECT_EQ(GameConstants::GameLaunchCounterReal, 0) << "launch " << number;
  }
  Player::Tap("OnClickOkayButton");
  Player::RunSeconds(1);
  EXPECT_TRUE(AdsManager::instance->appLovin->rewardedAdReady) << "a network that loads once it has started";
  // The counter stood at 0 after each of the three launches above and reads 2 after the tap, with
  // no launch in between.
  EXPECT_EQ(GameConstants::GameLaunchCounterReal, 2) << "the launch that accepted them counts";

  launch();
  EXPECT_TRUE(TestAds::OnScreen()) << "the pacing of a player who accepted on the first launch";
}

TEST_F(StartUp, ALevelLeftInTheMiddleResumesWithoutTheBootBar) {
  GameConstants::MiddleOfGame = 1;
  // No scene is named, so the launch has to choose one itself, from the saved MiddleOfGame.
  Launch();
  EXPECT_EQ(Scenes::MainName(), "Game");
}

TEST_F(StartUp, FollowsTheDevicesLanguageAndMemory) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"language": "German", "memory_mb": 2399}})"));
  Launch("Gallery");
  EXPECT_EQ(Localization::CurrentLanguage().name, "German");
  EXPECT_EQ(GameConstants::Language, "");
  EXPECT_EQ(Screen::frameRate, 30);
}

TEST_F(StartUp, ALoaderDropsASecondRequestAndSurvivesAMissingSceneAndAPause) {
  Launch("Gallery");
  // With the scale at 0, whatever runs on scaled time stands still. The loaders have to finish all
  // the same, within 1.5 + 0.8 = 2.3 seconds of unscaled time.
  Time::scale = 0;
  const Ref<SceneLoader> loaders[] = {DontDestroy::instance->loadingHandler1,
                                      DontDestroy::instance->loadingHandler2};
  for (const auto& loader : loaders) {
    loader->LoadScene("Nowhere");
    // This request comes while the first is still under way and is dropped. The missing scene must
    // not leave the screen blocked: once the loader is done, the menu takes taps again.
    loader->LoadScene("Menu");
    Player::RunSeconds(1.5);
    EXPECT_TRUE(loader->LoadingActive());
    EXPECT_FALSE(Player::CanTap("Open"));
    Player::RunSeconds(0.8);
    EXPECT_FALSE(loader->LoadingActive());
    EXPECT_TRUE(Player::CanTap("Open"));
  }
}

TEST_F(StartUp, TheLoadingOverlayCoversASceneUntilItIsDismissed) {
  Launch("Gallery");
  DontDestroy::instance->StartTask(Loading::LoadBehind("Promotions"));
  Await("Promotions");
  // Await found the scene visible, yet it cannot be tapped: the overlay takes the pointer until it
  // is dismissed.
  EXPECT_FALSE(Player::CanTap("OnShareSimpleText"));
  Loading::Dismiss();
  // Progress reported after the dismissal must not bring the overlay back, or the next tap would
  // not land.
  Loading::UpdateLoading(1);
  Player::Tap("OnShareSimpleText");
  EXPECT_NE(LastLineOf("shares").find("Text Sharing Android Demo"), std::string::npos);
}

bool CheckInternet() {
  const Http::Request check = DontDestroy::CheckInternet();
  Player::RunUntil("the connectivity check", [&check] { return check.IsDone(); });
  return DontDestroy::isInternetAvailable(check);
}

TEST_F(StartUp, TheConnectivityCheckNeedsTheMarkerNearTheStart) {
  // A request without an answer yet counts as offline.
  EXPECT_FALSE(DontDestroy::isInternetAvailable(DontDestroy::CheckInternet()));  // not yet answered
  EXPECT_TRUE(CheckInternet());
  const std::string marker = Settings::GetString("connectivity.marker");
  // The marker has to end within the first 80 characters. A marker of 10 after 70 spaces fills
  // places 71 to 80 and counts; one more space pushes its last character to place 81, and it does
  // not. A marker longer than 80 would make the unsigned subtraction wrap. The last case shows
  // that the right body under a 404 is not enough.
  const std::pair<ContentServer::Reply, bool> cases[] = {
      {{std::string(80 - marker.size(), ' ') + marker}, true},
      {{std::string(81 - marker.size(), ' ') + marker}, false},
      {{.body = marker, .status = 404}, false}};
  for (const auto& [reply, online] : cases) {
    // The reply is copied into the route, which may outlive this pass; each new route has to take
    // over from the one before.
    ContentServer::AddRoute("/", [reply](const ContentServer::Call&) { return reply; });
    EXPECT_EQ(CheckInternet(), online) << reply.body;
  }
}

// "one two three" has 13 characters and "four" brings it to 18, past sixteen, so the line breaks
// after that whole word. The # breaks after "five". The lines then come out last first, with the
// words inside each in their own order.
TEST(ProcessArabic, BreaksAfterSixteenCharactersAndReversesTheLines) {
  EXPECT_EQ(DontDestroy::ProcessArabic("one two three four five#six"), "six\nfive\none two three four\n");
}

}  // namespace
}  // namespace nestwell
