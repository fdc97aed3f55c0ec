/*
 * Checks the three daily offers: how options are drawn, what they cost and give, when a claim is
 * refused, and when a new period starts. OpenWith fixes the option of all three slots and opens
 * the screen, and Take claims one slot and returns the change in goods. The tests of periods set
 * the manager's static fields before a launch, to stand for what a save holds.
 */
#include "liveops/offers/offers.h"

#include "economy/gem_price_look.h"
#include "liveops/liveops_test.h"
#include "liveops/offers/daily_rewards_ui.h"
#include "platform/device/device.h"

namespace nestwell {
namespace {

using enum ERewardType;
using Manager = DailyRewardsManager;

class DailyOffers : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    SkipCalendar();
  }

  static void OpenWith(int option) {
    Enter();
    AwaitQuietRoom();
    // Set after the launch, which may draw options of its own, and before the tap that opens the
    // cards.
    Manager::CurrentReward1Index = Manager::CurrentReward2Index = Manager::CurrentReward3Index = option;
    Player::Tap("Deals");
    Await("DailyOffers");
  }

  static Goods Take(const std::string& slot) {
    const Goods before = Holdings();
    Player::Tap("Take" + slot);
    Player::Tap("OfferReceived/Okay");
    return Since(before);
  }
};

TEST(OfferDraws, ARollTakesTheFirstThresholdThatIsNotBelowIt) {
  // The first threshold is 6, so a roll of 6 stays with option 0 and 7 moves on; likewise 94 and
  // 98 are the last rolls of options 2 and 4.
  for (const auto& [roll, option] : {std::pair{0, 0}, {6, 0}, {7, 1}, {94, 2}, {95, 3}, {98, 4}, {99, 5}}) {
    EXPECT_EQ(Manager::OptionFor(Manager::probabilityOfReward2, roll), option) << roll;
  }
  EXPECT_EQ(Manager::OptionFor(Manager::probabilityOfReward3, 100), 5);
}

TEST(OfferDraws, ChestsHoldWhatTheirOddsSay) {
  constexpr int kDraws = 8000;
  std::map<ERewardType, double> wooden;
  std::map<ERewardType, double> premium;
  for (int i = 0; i < kDraws; ++i) {
    wooden[Offers::Free(0).items.back().reward.type] += 1.0 / kDraws;
    premium[Offers::ForAd(Manager::allDailyRewards::premiumChest).items.back().reward.type] += 1.0 / kDraws;
  }
  // With 8000 draws the standard deviation of a share near 0.75 is about 0.005, so 0.02 leaves
  // four of them as room for chance.
  EXPECT_NEAR(wooden[Gems], 0.75, 0.02);
  EXPECT_NEAR(wooden[Glove], 0.1875, 0.02);
  EXPECT_NEAR(wooden[Tornado], 0.0625, 0.02);
  for (const ERewardType booster : {Tornado, Glove, Firework}) EXPECT_NEAR(premium[booster], 0.33, 0.03);
}

class EachOption : public DailyOffers, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(DailyOffers, EachOption, testing::Range(0, Manager::kOptions));

TEST_P(EachOption, CostsAndGivesWhatItsCardSays) {
  // Range stops before kOptions, and this table needs a price for each option up to there.
  constexpr int kPrices[] = {399, 196, 240, 300, 190, 315};
  const int price = kPrices[GetParam()];
  GameConstants::Gems = price;
  OpenWith(GetParam());

  Goods card = ShownIn("Offer1");  // the price reads as gems too
  EXPECT_EQ(card[Gems], price);
  card[Gems] = -price;
  // Compared before the sums below, because card[Glove] and its like add a zero entry for a
  // missing kind, which would break the equality.
  EXPECT_EQ(Take("1"), card);
  EXPECT_EQ(Prefs::GetInt("SPEND_GEMS_RANGE"), price);
  EXPECT_EQ(Prefs::GetInt("PURCHASE_BOOSTER"), card[Glove] + card[Tornado] + card[Firework]);
  EXPECT_EQ(Prefs::GetInt("EARN_MAGIC_BOOSTERS"), 0);

  for (const std::string slot : {"2", "3"}) {
    const Goods shown = ShownIn("Offer" + slot);
    const Goods given = Take(slot);
    // A chest's card shows no contents, so the test can ask only that something was given.
    const bool is_chest = shown.empty();
    EXPECT_TRUE(is_chest ? !given.empty() : given == shown) << slot;
  }
}

TEST_F(DailyOffers, OneGemShortGreysThePriceAndOpensTheStoreAndLeavesTheOffer) {
  GameConstants::Gems = 399;
  OpenWith(0);
  const Ref<GemPriceLook> look = Player::FindVisible("Take1").at(0)->Get<GemPriceLook>();
  Player::RunFrames();
  EXPECT_FALSE(look->grey);
  GameConstants::Gems = 398;
  Player::RunFrames();
  EXPECT_TRUE(look->grey);
  EXPECT_EQ(GainsFrom("Take1"), Goods{});
  Await("ExitStore");
  Player::Back();
  EXPECT_TRUE(DailyRewardsUI::instance);
  EXPECT_TRUE(Manager::instance->CanClaimReward(1));
}

TEST_F(DailyOffers, NothingIsTakenOfflineBySkippingTheAdOrByAStrayReward) {
  // 77 is outside the range of options, yet the screen must still open with its slots.
  OpenWith(77);
  const Goods before = Holdings();
  DailyRewardsUI::instance->WatchedVideoForReward3();
  Player::Tap("Take3");
  Player::Tap("SkipAd");

  Device::SetOnline(false);
  Player::Tap("Take2");
  EXPECT_TRUE(IsShown("OffersOffline"));
  Player::Back();
  EXPECT_FALSE(IsShown("NoOfferAd"));
  EXPECT_TRUE(DailyRewardsUI::instance);
  EXPECT_EQ(Since(before), Goods{});
  EXPECT_FALSE(IsShown("Collected"));
}

TEST_F(DailyOffers, ANewPeriodReopensThemOnTheOpenScreenButAForcedDrawDoesNot) {
  Manager::HasNewRewardSystem = true;
  // The period ends 15 seconds after 09:00, so the run below passes it; the forced draw comes
  // earlier and must leave slot 2 claimed.
  Manager::nextRefreshTimeSaved = Manager::nextRefreshDateTimeString = Utc(4, 9, 0, 15).ToString();
  OpenWith(1);
  Take("2");
  Manager::instance->ForceRefreshDeals();
  EXPECT_FALSE(Manager::instance->CanClaimReward(2));

  Player::RunSeconds(15);
  EXPECT_TRUE(Player::CanTap("Take2"));
  EXPECT_EQ(World::FindAll<DailyRewardsUI>().size(), 1);
}

TEST_F(DailyOffers, TheFirstPeriodDependsOnWhatTheSaveHolds) {
  struct Case {
    std::string lastOpened;
    bool damaged;
    DateTime now;
    int endHour;
    bool drawn;
  };
  // Eight hours from 10:00 gives 18, and from 20:30 gives 4 the next morning; the third row ends
  // at midnight instead. 412027 is 4, 1 and 2027 run together, the day of the test.
  const Case cases[] = {{"", false, Utc(4, 10), 18, true},
                        {"412027", false, Utc(4, 10), 18, false},
                        {"412027", false, Utc(4, 20, 30), 0, false},
                        {"412027", true, Utc(4, 20, 30), 4, true}};
  for (const auto& [last_opened, damaged, now, end_hour, drawn] : cases) {
    Manager::lastOpenedDateTime = last_opened;
    Manager::HasNewRewardSystem = damaged;
    Manager::nextRefreshDateTimeString = "yesterday";
    ComeBackAt(now);
    Player::RunSeconds(0.5);
    EXPECT_EQ(Manager::instance->nextRefreshTime.Hour(), end_hour);
    EXPECT_EQ(Manager::instance->newDealsAvailable, drawn);
  }
}

}  // namespace
}  // namespace nestwell
