/*
 * Launches the kit's store scene and checks what purchases, ads and stored ad settings do there.
 * Buying takes the game's own gems and puts items into the current user's profile, which is also
 * saved on the device. Items paid for with an ad arrive when the ad has finished. The remaining
 * tests look at the catalogue and the ad integrations directly.
 */
#include "economy/kit/advertising.h"
#include "economy/kit/glint_store.h"
#include "economy/kit/iap_manager.h"
#include "economy/profile/current_user.h"
#include "match3/kit/ui_assistant.h"
#include "platform/services/test_ads.h"
#include "platform/text/localization.h"
#include "support/shop_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

class KitStore : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Launch("KitStore");
    Player::RunSeconds(0.5);
  }

  static int Stock(ItemID item) { return CurrentUser::main->Item(item); }

  // Not a mere question: it also finishes the ad and lets half a second pass, so the next call
  // starts afresh and slightly later.
  static bool AdComes() {
    const bool comes = TestAds::OnScreen().has_value();
    TestAds::End(TestAds::Outcome::Finished);
    Player::RunSeconds(0.5);
    return comes;
  }
};

TEST_F(KitStore, SellsForRealGemsWhatIsAffordableAndAvailable) {
  EXPECT_FALSE(Named("Item chest") || Named("Group bundles"));
  for (const auto& key : GlintStore::main->RequriedLocalizationKeys()) {
    EXPECT_TRUE(Localization::HasTerm("XML/" + key)) << key;
  }

  Player::Tap("Item paint/Buy");
  Player::Tap("Item paint/Buy");
  EXPECT_EQ(GameConstants::Gems, 40);
  // Read back from the device, to see that the purchase was saved and not just held in memory.
  EXPECT_EQ(UserUtils::ReadProfileFromDevice()->Item(ItemID::paint), 2);
  EXPECT_FALSE(Player::CanTap("Item extramoves/Buy"));

  // With 40 gems left, a price of 41 is too high and -1 is refused, while 0 is a valid gift. One
  // pearl and an unchanged balance prove all three.
  for (const int cost : {41, -1, 0}) GlintStore::ItemPack::Purchase({{ItemID::pearl, 1}}, {}, cost);
  EXPECT_EQ(Stock(ItemID::pearl), 1);
  EXPECT_EQ(GameConstants::Gems, 40);
}

TEST_F(KitStore, AnAdPaysOnlyWhenItIsFinished) {
  Player::Tap("Item spin/Buy");
  Player::Tap("SkipAd");
  Player::RunSeconds(1);
  EXPECT_EQ(Stock(ItemID::spin), 0);
  Player::Tap("Item spin/Buy");
  Player::RunSeconds(5);
  // The finished ad has already paid, so this second call must add nothing.
  Advertising::main->GiveReward();
  EXPECT_EQ(Stock(ItemID::spin), 1);
}

TEST_F(KitStore, RegularAdsWaitForTheFifthLevelAndTheirDelayUnlessForced) {
  const auto page_brings_ad = [] {
    UIAssistant::onShowPage.Emit({.tags = {"ADS"}});
    return AdComes();
  };
  EXPECT_FALSE(page_brings_ad());
  // A result on level 5 is what opens regular ads to the player.
  CurrentUser::main->UpdateLevelStatistic(5, [](auto& record) { record.bestScore = 10; });
  EXPECT_TRUE(page_brings_ad());
  // Together with the half second in AdComes this makes 170.5 seconds since the first ad ended,
  // still too early; the next check comes at 181.
  Player::RunSeconds(170);
  EXPECT_FALSE(page_brings_ad());
  Player::RunSeconds(10);
  EXPECT_TRUE(page_brings_ad());
  // Forced ads ignore the delay, which has only just begun again.
  Advertising::main->ShowAds({}, true);
  EXPECT_TRUE(AdComes());
}

TEST_F(KitStore, IntegrationsSurviveTheirStoredFormAndBadOnesAreLeftOut) {
  const std::string json = R"({"typeMask":2,"active":false,"regularZoneId":"a","rewardedZoneId":"b"})";
  // The text is compared character by character, so the order of the fields is part of the stored
  // form.
  EXPECT_EQ(IAdIntegration::Deserialize({"UnityAdsIntegration", json})->Serialize().json, json);
  const Warnings warnings;
  EXPECT_FALSE(IAdIntegration::Deserialize({"Unheard", json}));
  EXPECT_FALSE(IAdIntegration::Deserialize({"UnityAdsIntegration", R"({"typeMask": "all"})"}));
  // One warning for the unknown type and one for the mask of the wrong kind; the good entry was
  // read before the collecting began.
  EXPECT_EQ(warnings.lines.size(), 2u);
}

TEST_F(KitStore, ACloneIsANewEntryAndRealMoneyBuysNothing) {
  const auto& item = GlintStore::main->items.front();
  EXPECT_EQ(item.Clone().id, "spin-clone");
  // The copy has an id of its own and so is not equal to its source, though it stays in the same
  // group.
  EXPECT_FALSE(item.Clone() == item);
  EXPECT_TRUE(item.Clone().group == item.group);

  GlintStore::main->PurchaseIAP("chest", item.pack, {});
  Player::RunSeconds(1);
  EXPECT_EQ(Stock(ItemID::spin), 0);
  // An enumerator cannot begin with a digit, hence the leading underscore; the product id drops
  // both underscores.
  EXPECT_EQ(IAPManager::ProductId(IAPManager::IapIDs::_500gems_nestwell), "500gemsnestwell");
}

}  // namespace
}  // namespace nestwell
