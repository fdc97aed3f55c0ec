/*
 * Feeds the game remote settings, good and bad, and checks what reaches the ads, the piggy bank
 * and the update notice. Serve sets what the embedded server will answer, then Fetch or a launch
 * asks for it, and a short run lets the answer arrive before anything is checked.
 */
#include "platform/services/remote_settings.h"

#include "economy/ads/ads_manager.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "liveops/remote/remote_config.h"
#include "liveops/remote/update_manager.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "server/content_server.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

using G = GameConstants;

class RemoteSettingsTest : public ShopTest {
 protected:
  // The text is pasted in as it is, so it must be a complete JSON object; "{}" serves no
  // overrides.
  static void Serve(const std::string& overrides) {
    Configure(R"({"remote_settings": {"overrides": )" + overrides + "}}");
  }

  static void Fetch() {
    RemoteConfig::Fetch();
    Player::RunSeconds(0.2);
  }
};

TEST_F(RemoteSettingsTest, NothingIsAppliedFromABadAnswerOrFromTheCache) {
  Enter();
  // Lets the fetch made on entering finish first, so that the handler added below records just the
  // fetches of this test.
  Player::RunSeconds(0.2);
  std::vector<RemoteSettings::Origin> origins;
  RemoteSettings::AddHandler([&](const auto& response) { origins.push_back(response.origin); });
  // A marker: applying settings that lack this value would turn it into 0, as the next test shows.
  AdsManager::instance->interstitialAdIntervalInSec = 7;

  // Broken text, wrong shapes, extreme nesting, a megabyte of blanks, and a proper body under a
  // failing status.
  const ContentServer::Reply replies[] = {{"<html>"},
                                          {"[1, 2]"},
                                          {R"({"settings": 4})"},
                                          {std::string(60000, '[')},
                                          {std::string(1 << 20, ' ')},
                                          {.body = R"({"settings": {}})", .status = 500}};
  for (const auto& reply : replies) {
    ContentServer::AddRoute("/remote_settings.json", [reply](const auto&) { return reply; });
    Fetch();
  }
  Device::SetOnline(false);
  Fetch();
  // Six bad answers and one fetch offline make seven responses, each of them from the cache.
  EXPECT_EQ(origins, std::vector(std::size(replies) + 1, RemoteSettings::Origin::Cached));
  EXPECT_EQ(AdsManager::instance->interstitialAdIntervalInSec, 7);
}

TEST_F(RemoteSettingsTest, ValuesOfTheWrongKindReadAsAbsent) {
  // 1e30 and 1e300 are valid JSON numbers but fit no integer, so they must read as 0 rather than
  // overflow.
  Serve(
      R"({"interstitialAdIntervalInSec": 1e30, "RewardedAdsOrder": 5, "PiggyBankOff": "yes", "LocVersion": [3],
            "LiveBuildVersionAndroid": 1e300})");
  Enter();
  Player::RunSeconds(0.2);
  EXPECT_EQ(AdsManager::instance->interstitialAdIntervalInSec, 0);
  EXPECT_EQ(AdsManager::instance->rewardedOrder, "");
  EXPECT_FALSE(G::PiggyBankOffFromServer);
  EXPECT_EQ(UpdateManager::instance->liveVersion, 0);
}

TEST_F(RemoteSettingsTest, AClosedPiggyBankGetsTwoDaysThatLaterFetchesDoNotExtend) {
  G::Level = 30;
  G::gameWinOnceForPiggy = true;
  G::GemsPiggyBank = 300;
  Serve(R"({"PiggyBankOff": true})");
  Launch("Gallery");
  Player::RunSeconds(0.2);
  // The hours add up to 47 and then 49, on either side of the 48 allowed. If the fetch at 47
  // restarted the term, the bank would still be open at 49.
  for (const auto& [hours, on] : {std::pair{47, true}, {2, false}}) {
    Clock::Advance(TimeSpan::FromHours(hours));
    Fetch();
    EXPECT_EQ(PiggyBankManager::isPiggyBankOn, on);
  }

  // Once the server no longer closes the bank, it reopens, forgets its end and keeps the 300 gems.
  Serve("{}");
  Fetch();
  EXPECT_TRUE(PiggyBankManager::isPiggyBankOn);
  EXPECT_EQ(G::PiggyEndDateTime, "");
  EXPECT_EQ(G::GemsPiggyBank, 300);
}

TEST_F(RemoteSettingsTest, ABeginnerGetsOnlyTheAdSettings) {
  G::Level = 1;
  Serve(R"({"LiveBuildVersionAndroid": 9, "LocVersion": 4, "interstitialAdIntervalInSec": 60})");
  Launch();
  EXPECT_EQ(AdsManager::instance->interstitialAdIntervalInSec, 60);
  EXPECT_EQ(G::LocVersion, 0);
  EXPECT_FALSE(IsShown("UpdateNotice"));
}

}  // namespace
}  // namespace nestwell
