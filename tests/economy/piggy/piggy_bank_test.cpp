/*
 * Sets the saved values that decide whether the piggy bank is offered, lets PiggyBankManager work
 * out its state again, and checks the answer. The later cases sell the bank and open its panel to
 * see how the gems inside limit what the player may do.
 */
#include "economy/piggy/piggy_bank_manager.h"
#include "platform/time/clock.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

using PiggyBank = ShopTest;
using G = GameConstants;

// The flag is a stored result, so it has to be worked out anew after the saved values change; read
// alone it would still answer for the row before.
bool IsOn() {
  PiggyBankManager::ProcessPiggyBank();
  return PiggyBankManager::isPiggyBankOn;
}

TEST_F(PiggyBank, IsOnFromItsLevelUnlessTheServerHasClosedIt) {
  const std::string soon = Clock::UtcNow().AddHours(1).ToString();
  const std::string past = Clock::UtcNow().AddHours(-1).ToString();
  // The end times above are in UTC. Nine hours ahead, a comparison with local time would take
  // "soon", one hour off, for eight hours past.
  Clock::SetZone(TimeSpan::FromHours(9));
  const struct {
    bool won;
    int level;
    bool closed;
    std::string end;
    bool bought;
    bool on;
  } cases[] = {
      {false, 26, false, "", false, false},          {true, 25, false, "", false, false},
      {true, 26, false, past, true, true},           {true, 26, true, soon, false, true},
      {true, 26, true, past, false, false},          {true, 26, true, soon, true, false},
      {true, 26, true, "next Tuesday", false, true},
  };
  // A win and level 26 are both needed. Once the server closes the bank, a future end keeps it on
  // until it is bought, and an end that cannot be read counts as still running.
  for (const auto& each : cases) {
    G::gameWinOnceForPiggy = each.won;
    G::Level = each.level;
    G::PiggyBankOffFromServer = each.closed;
    G::PiggyEndDateTime = each.end;
    G::PiggyPurchased = each.bought;
    EXPECT_EQ(IsOn(), each.on) << &each - cases;
  }
}

TEST_F(PiggyBank, AGraceThatEndsFurtherAheadThanAGraceLastsIsDropped) {
  G::gameWinOnceForPiggy = true;
  G::Level = 26;
  G::PiggyBankOffFromServer = true;
  G::PiggyEndDateTime = "9999-12-31T23:59:59";
  EXPECT_TRUE(IsOn());
  EXPECT_EQ(G::PiggyEndDateTime.Get(), "");  // so that the server's next word starts a grace of its own
}

TEST_F(PiggyBank, ReviewModeOffersItFullUntilItIsSold) {
  G::PiggyReviewModeOn = true;
  EXPECT_TRUE(IsOn());
  EXPECT_EQ(PiggyBankManager::Sell(), 600);
  EXPECT_FALSE(IsOn());
}

TEST_F(PiggyBank, RestsForAHundredAndOneLevelsOnceSold) {
  G::gameWinOnceForPiggy = true;
  G::Level = 40;
  G::GemsPiggyBank = 520;
  PiggyBankManager::Sell();
  EXPECT_EQ(Reports("piggybankabove550gems"), 1);
  // Sold at level 40, it rests through 140 and returns at 40 + 101 = 141, emptied.
  G::Level = 140;
  EXPECT_FALSE(IsOn());
  G::Level = 141;
  EXPECT_TRUE(IsOn());
  EXPECT_EQ(G::GemsPiggyBank, 0);
}

TEST_F(PiggyBank, ItsPanelTellsWhatIsMissingAndSellsNothingYet) {
  Enter();
  G::GemsPiggyBank = 350;
  UIManager::instance->ShowHidePiggyBank(true);
  EXPECT_THAT(TextOf("Advice"), testing::HasSubstr("Save 50 more"));
  // Taps switch the notice on, off and on again; left alone, the last one is gone 2.1 seconds
  // after its tap.
  for (const bool alerted : {true, false, true}) {
    Player::Tap("piggybank");
    Player::RunSeconds(0.5);
    EXPECT_EQ(IsShown("NeedsMore"), alerted);
  }
  Player::RunSeconds(1.6);
  EXPECT_FALSE(IsShown("NeedsMore") || IsShown("TestStore"));

  Player::Back();
  // Opening the panel cuts the saved 650 down to the 600 that the bank holds.
  G::GemsPiggyBank = 650;
  UIManager::instance->ShowHidePiggyBank(true);
  EXPECT_EQ(G::GemsPiggyBank, 600);
  EXPECT_THAT(TextOf("Advice"), testing::HasSubstr("is full"));
}

}  // namespace
}  // namespace nestwell
