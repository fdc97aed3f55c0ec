/*
 * Plays test ads through the game's ad manager and checks when one appears, which network serves
 * it and what it pays. Interstitials follow the remote settings and the player's history of
 * launches and purchases. Rewarded ads go through the screens that offer them, and pay once, after
 * a finished ad. The tests set up the networks, end the ad on screen in a chosen way, and then
 * read balances and reports. FacebookRewardAdComplete is called directly to report a completion
 * without another ad.
 */
#include "base/audio/audio_manager.h"
#include "economy/ads/ads_manager.h"
#include "engine/audio/audio_source.h"
#include "platform/services/test_ads.h"
#include "rooms/game_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

class Ads : public ShopTest {
 protected:
  static AdsManager& Manager() { return *AdsManager::instance; }

  // The remote settings must be a JSON object as text. They and the launch count are set before
  // the launch, so the game starts with them; a count of 0 makes a new player.
  static void Start(const std::string& remote = "{}", int earlier_launches = 4) {
    Configure(R"({"remote_settings": {"overrides": )" + remote + "}}");
    GameConstants::GameLaunchCounterReal = earlier_launches;
    Launch("Gallery");
    Player::RunSeconds(1);
  }

  /// The network that showed one, or nothing.
  static std::string Interstitial() {
    Manager().ShowADInterstitialAd();
    // Noted right after the request, because nothing is left on screen to ask once the ad has
    // ended. The wait that follows moves the clock, which counts towards the interval between ads.
    const auto ad = TestAds::OnScreen();
    Player::RunUntil("the ad's end", [] { return !TestAds::OnScreen(); });
    Player::RunSeconds(0.5);
    return ad ? ad->network : "";
  }
};

TEST_F(Ads, InterstitialsFollowTheServersOrderAndPassOverEmptyNetworks) {
  Configure(R"({"ads": {"unity": {"fills": false}}})");
  // The order holds an empty entry, admob twice in different case, and unity, which has nothing to
  // show. With a null interval the ads can follow one another directly.
  Start(
      R"({"InterstitialAdsOrder": "Admob||unity|admob|applovin|chartboost", "interstitialAdIntervalInSec": null})");
  EXPECT_EQ(Interstitial(), "admob");
  EXPECT_EQ(Interstitial(), "applovin");  // the first loads only when asked, this one by itself
  EXPECT_EQ(Interstitial(), "applovin");
  EXPECT_EQ(Reports(R"("network":"admob")"), 2);
  EXPECT_EQ(Reports(R"("network":"applovin")"), 2);

  Manager().RequestInterstitialAd();
  Player::RunSeconds(0.5);
  EXPECT_EQ(Interstitial(), "admob");
  Manager().RequestInterstitialAd();  // too soon after the last request
  Player::RunSeconds(0.5);
  EXPECT_EQ(Interstitial(), "applovin");
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndEndWithAnyPurchase) {
  Start(R"({"interstitialAdIntervalInSec": 20})");
  EXPECT_EQ(Interstitial(), "admob");
  Player::RunSeconds(13);
  EXPECT_EQ(Interstitial(), "");
  // The waits since the first ad add up to about 17 seconds, so the interval of 20 is met only
  // because the first ad's own time on screen counts as well.
  Player::RunSeconds(3);
  EXPECT_EQ(Interstitial(), "unity");

  // A pack of gems is enough to end interstitials, while the ads that the player asks for stay
  // available.
  BuyUnseen("100gemsnestwell");
  Player::RunSeconds(30);
  EXPECT_EQ(Interstitial(), "");
  EXPECT_TRUE(Manager().CheckIfRewardedAdIsLoaded());
}

TEST_F(Ads, ANewPlayerSeesNoInterstitial) {
  Start("{}", 0);
  EXPECT_EQ(Interstitial(), "");
}

TEST_F(Ads, TheOverlayHushesTheMusicAndKeepsInputFromTheGame) {
  Start();
  // The open store offers a button that would be within reach if the ad's overlay let input
  // through.
  Overlay("Store");
  Manager().showRewardedAdVideo();
  Player::RunFrames(2);
  EXPECT_EQ(AudioManager::instance->bgMusic->Volume(), 0);
  EXPECT_FALSE(Player::CanTap("MoreOffers"));
  EXPECT_FALSE(Player::FindVisible("TestAd").empty());
  EXPECT_TRUE(Player::FindVisible("TestAd/Network").empty()) << "which network serves is for developers";
  Player::Back();  // skips the ad, as its button does, and leaves the store open
  Player::RunFrames(2);
  EXPECT_TRUE(Player::FindVisible("TestAd").empty());
  Player::Tap("MoreOffers");
  EXPECT_EQ(AudioManager::instance->bgMusic->Volume(), 1);
}

class RewardedAds : public ShopTest, public testing::WithParamInterface<std::string> {
 protected:
  /// Asks for the daily offer that an ad pays, and says whether the player got anything.
  static bool Watch(std::string_view ending) {
    // A sum over the four possible prizes, so it rises whichever of them the offer pays.
    const auto worth = [] {
      return GameConstants::Gems + GameConstants::glove + GameConstants::tornado + GameConstants::fireworks;
    };
    const int before = worth();
    Player::Tap("ClaimReward3");
    // An empty ending leaves the ad alone, and the five seconds below let it run to its end.
    if (!ending.empty()) Player::Tap(ending);
    Player::RunSeconds(5);
    return worth() > before;
  }
};

TEST_P(RewardedAds, PayOnceAndOnlyWhenFinished) {
  // Kept with its quotes, since it serves as a JSON value, as a JSON key and as part of the text
  // sought in the reports.
  const std::string network = '"' + GetParam() + '"';
  Configure(R"({"remote_settings": {"overrides": {"RewardedAdsOrder": )" + network + "}}}");
  Enter();
  Player::RunSeconds(1);
  Overlay("SpecialDeal");
  for (const char* ending : {"SkipAd", "FailAd"}) {
    EXPECT_FALSE(Watch(ending)) << ending;
    // The next attempt needs a fresh ad, so one is requested and given half a second to load.
    AdsManager::instance->RequestRewardedAd();
    Player::RunSeconds(0.5);
  }

  Configure(R"({"ads": {)" + network + R"(: {"shows": false}}})");
  EXPECT_FALSE(Watch(""));
  AdsManager::instance->RequestRewardedAd();
  Configure(R"({"ads": {)" + network + R"(: {"shows": true}}})");
  Player::RunSeconds(0.5);

  EXPECT_TRUE(Watch(""));
  // Four tries are reported: the skipped, the failed, the one that did not show and the finished.
  // One of them was paid.
  EXPECT_EQ(Reports(R"("action":"show","kind":"rewarded_video","network":)" + network), 4);
  EXPECT_EQ(Reports("DAILY_DEALS"), 1);
}

// The network's name becomes the end of the test's name, where gtest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, RewardedAds, testing::Values("admob", "unity", "applovin", "chartboost"),
                         [](const auto& each) { return each.param; });

/// The screens of a room that double a gift; `LiveOpsJourney` has the calendar, the chests and the return
/// gift.
class DoubledGifts : public ShopTest {
 protected:
  /// A skipped and a failed ad leave the offer standing. A finished one takes it, and is then reported again.
  static void WatchAtTheThirdTry(std::string_view button) {
    const int gems = GameConstants::Gems;
    for (const char* ending : {"SkipAd", "FailAd"}) {
      Player::Tap(button);
      Player::Tap(ending);
      Player::RunSeconds(2);
    }
    EXPECT_EQ(GameConstants::Gems, gems);
    Player::Tap(button);
    Player::RunSeconds(5);
    EXPECT_FALSE(Player::CanTap(button));
    // Reports the completion a second time; the callers compare the gems afterwards to see that it
    // paid nothing.
    AdsManager::instance->FacebookRewardAdComplete();
  }
};

TEST_F(DoubledGifts, ARoomsRewardIsPaidOnce) {
  Prefs::SetInt("Story1complete", 1);
  Prefs::SetInt("Story1available", 1);
  Enter();
  // The rewards are set by hand after entering the room, so the sum below does not depend on the
  // game's tables.
  GameManager::instance->rewardType = ERewardType::Gems;
  GameManager::instance->rewardAmount = 50;
  GameManager::instance->rewardType2 = ERewardType::None;
  Player::Tap("Thanks/Continue");
  Player::Tap("Thanks/Continue");
  WatchAtTheThirdTry("DoubleRoomReward");
  // The 50 gems count twice, once as the reward and once for the ad; paying the repeated report
  // would go past 300.
  EXPECT_EQ(GameConstants::Gems, 300);
}

TEST_F(DoubledGifts, AFurnitureGiftIsPaidOnce) {
  Enter();
  Player::RunSeconds(0.5);  // the table's download
  // Put in after the download, which could otherwise replace this table of one row.
  FurnitureRewardHandler::instance->allRewardsList = {
      {"story1_couch", FurnitureRewardHandler::AllFurnitureRewards::Gems, 20}};
  Decorator::Order("Couch");
  WatchAtTheThirdTry("DoubleGift");
  Player::Tap("ClaimGift");
  Player::RunSeconds(3);
  AdsManager::instance->FacebookRewardAdComplete();
  // The gift of 20 and its double make 40 of this total, and the late report adds nothing.
  EXPECT_EQ(GameConstants::Gems, 240);
}

TEST_F(Ads, TheQuestScreenIsPaidBeforeTheOffersAndASceneLoadForgetsTheMoves) {
  GameConstants::Level = 20;
  Enter();
  Player::RunSeconds(1);
  // Set before the screen opens, because loading that screen is what has to clear it.
  GameConstants::watchingAdFor3Moves = true;
  Overlay("SpecialDeal");
  EXPECT_FALSE(GameConstants::watchingAdFor3Moves);

  Overlay("Quests");
  // Quests were opened over the offers, so the completion belongs to the quest, and no daily deal
  // may be reported.
  Manager().FacebookRewardAdComplete();
  EXPECT_TRUE(GameConstants::WatchedAdForQuest);
  EXPECT_EQ(Reports("DAILY_DEALS"), 0);
}

}  // namespace
}  // namespace nestwell
