/*
 * Checks the sequencer that runs special deals one at a time, and the screen that shows them. A
 * deal waits for a number of launches, starts at the first look, runs for three days and is
 * followed by a pause. After the whole chain, a shorter loop repeats. The tests imitate launches
 * and looks with helpers, or plant the progress in the preferences, and then read the status, the
 * deal's number or the panels. Progress outlives the scene, so clearing the world works as a
 * restart.
 */
#include "economy/deals/special_deals.h"

#include <algorithm>

#include "economy/deals/special_deals_ui.h"
#include "platform/time/clock.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

class Deals : public ShopTest {
 protected:
  static SpecialDeals& Sequencer() { return *SpecialDeals::instance; }

  /// A new run of the app, as far as the deals can tell.
  void Relaunch(TimeSpan later = {}) {
    World::Clear();
    Clock::Advance(later);
    LoadScene("<special-deals/>");
    // Processing twice shows that a run counts as one launch: a single Relaunch has to leave a
    // launch count of 1.
    Sequencer().ProcessDeals();
    Sequencer().ProcessDeals();
  }

  /// Opens the deal screen's part of it, without the screen.
  static void Look() {
    if (GameConstants::ShouldStartDeal == 1) Sequencer().StartDealReal();
    // The flag is used up here, so another look does not start the deal again.
    GameConstants::ShouldStartDeal = 0;
    Sequencer().RefreshStatus();
  }

  /// Plays twice a day, and gives the numbers of the deals met, from 1.
  std::string PlayFor(int days) {
    std::string met;
    for (int run = 0; run < 2 * days; ++run) {
      Relaunch(TimeSpan::FromHours(12.5));
      // Read after the relaunch, so a deal that expired during it is not written down; what counts
      // is a deal begun by the look.
      const int before = Sequencer().GetCurrentDealNumber();
      Look();
      if (const int now = Sequencer().GetCurrentDealNumber(); now != before) met += std::to_string(now + 1);
      // However the chain advances, two deals must not run at once.
      EXPECT_LE(std::ranges::count_if(Sequencer().allDeals, &DealsInfo::IsRunning), 1);
    }
    return met;
  }

  static void Own(std::initializer_list<const char*> offers) {
    for (const char* offer : offers) Prefs::SetInt(offer, 1);
  }
};

TEST_F(Deals, OneWaitsItsLaunchesRunsFromTheFirstLookAndCoolsDown) {
  for (int run = 1; run <= 3; ++run) {
    Relaunch();
    EXPECT_EQ(GameConstants::ShouldStartDeal, run == 3 ? 1 : 0);
  }
  // Five days without a look cost nothing: the countdown begins at the look with three full days.
  Relaunch(TimeSpan::FromDays(5));
  Look();
  EXPECT_EQ(Sequencer().status, "03:00:00:00");

  Relaunch(TimeSpan::FromHours(72 + 1.5));
  // 73.5 hours into a deal of 72, the status is an hour and a half below zero, with the sign on
  // both parts.
  EXPECT_EQ(Sequencer().status, "00:-01:-30:00");
  EXPECT_EQ(Sequencer().GetCurrentDealNumber(), -1);
  // During the pause a launch does not count for the next deal; a day later it does.
  EXPECT_EQ(Sequencer().allDeals[1].dealLaunchCount(), 0);

  Relaunch(TimeSpan::FromDays(1));
  EXPECT_EQ(Sequencer().allDeals[1].dealLaunchCount(), 1);
}

TEST_F(Deals, TheChainRunsInOrderAndThenOnlyTheHalfPriceOnesComeRound) {
  // The first row is the full chain, the next two are rounds of the loop, with deals numbered from
  // 1.
  EXPECT_THAT(PlayFor(60), testing::StartsWith("12345678"
                                               "3578"
                                               "3578"));
  EXPECT_GE(GameConstants::SpecialDealsRepeatCounter, 2);
}

TEST_F(Deals, WhatWasBoughtIsSkippedAndLeavesTheLoop) {
  // Both offers of deals 2 and 8 are owned. That takes 5 out of the chain as well, and leaves 3
  // and 7 of the loop.
  Own({"deal1_2", "deal2_2", "deal1_8", "deal2_8"});
  EXPECT_THAT(PlayFor(50), testing::StartsWith("13467"));
  const std::string later = PlayFor(18);
  EXPECT_THAT(later, testing::MatchesRegex("[37]{3,}"));
}

TEST_F(Deals, AStartTimeThatCannotBeReadOrLiesAheadIsNoStart) {
  // One text is no date and the other lies far ahead. Either has to count as not started, so the
  // look begins a fresh run of three days.
  for (const char* start : {"31/02/2027 quarter past", "9999-12-31T23:59:59"}) {
    Prefs::SetString("WelcomestartTime", start);
    // Two launches are planted and the relaunch adds the third, which makes the deal ready to
    // start.
    Prefs::SetInt("Welcomelaunch", 2);
    Relaunch();
    Look();
    EXPECT_EQ(Sequencer().GetCurrentDealNumber(), 0) << start;
    EXPECT_EQ(Sequencer().status, "03:00:00:00") << start;
  }
}

TEST_F(Deals, TheEventChainHoldsUntilMidnightOfItsLastDay) {
  const DateTime end(2027, 3, 29);
  // The end itself still belongs to the event; TimeSpan(1) puts the last case just past it.
  for (const auto& [now, open] :
       {std::pair{DateTime(2027, 3, 19, 23, 59, 59), false}, {end, true}, {end + TimeSpan(1), false}}) {
    Relaunch();
    // Cleared so that a true left by an earlier step cannot pass for the answer at the new time.
    Sequencer().dealEventsOn = false;
    Clock::Set(now);
    Sequencer().ProcessDeals();
    EXPECT_EQ(Sequencer().dealEventsOn, open) << now.ToString();
  }
}

TEST_F(Deals, AnEventDealShowsItsPanelUntilItExpires) {
  Clock::Set(DateTime(2027, 3, 21));
  Enter();
  Overlay("SpecialDeal");
  EXPECT_TRUE(IsShown("Spring/First"));
  EXPECT_EQ(Named("DailyPlace")->anchoredPosition.x, -310);

  // The screen stays open while its three days run out, so it has to notice the end by itself and
  // move the daily offers back to the middle.
  Clock::Advance(TimeSpan::FromDays(3));
  Player::RunSeconds(1.1);
  EXPECT_FALSE(IsShown("DealPanel"));
  EXPECT_EQ(Named("DailyPlace")->anchoredPosition.x, 0);
}

TEST_F(Deals, AnOfferBoughtInAnEarlierLoopMakesWayForTheOther) {
  Enter();
  // Ending the first two deals ten days ago brings the third, at index 2, into turn; the start
  // time set next makes it run.
  for (int i = 0; i < 2; ++i) Sequencer().allDeals[i].Finish(Clock::Now().AddDays(-10));
  Sequencer().allDeals[2].dealStartTime() = Clock::Now().ToString();
  Own({"deal1_3"});
  Prefs::SetInt("deal1_3loopCount", 2);

  // The offer was bought in loop 2. While that loop lasts it keeps its place; in loop 3 it
  // disappears and the other offer takes the middle.
  for (const int loop : {2, 3}) {
    GameConstants::SpecialDealsRepeatCounter = loop;
    Overlay("SpecialDeal");
    EXPECT_EQ(IsShown("Deal3/First"), loop == 2);
    EXPECT_EQ(Named("Deal3/Second")->anchoredPosition == Vec2(0), loop == 3);
    SpecialDealsUI::instance->Exit();
    Player::RunFrames();
  }
}

TEST_F(Deals, TheThanksForBothShowOnlyOnceNeitherOfferIsLeft) {
  const auto thanked = [] {
    return std::ranges::count(Player::VisibleTexts(), "You have both. Thank you!") > 0;
  };
  Enter();
  for (int i = 0; i < 2; ++i) Sequencer().allDeals[i].Finish(Clock::Now().AddDays(-10));
  Sequencer().allDeals[2].dealStartTime() = Clock::Now().ToString();
  Overlay("SpecialDeal");
  EXPECT_TRUE(IsShown("Deal3/Second"));
  EXPECT_FALSE(thanked());
  SpecialDealsUI::instance->Exit();
  Player::RunFrames();

  // deal1_3 itself is not owned; the purchase of deal1_1 has to be enough to hide the first offer.
  // The second was bought in loop 1, before the current loop 2.
  Own({"deal1_1", "deal2_3"});
  Prefs::SetInt("deal2_3loopCount", 1);
  GameConstants::SpecialDealsRepeatCounter = 2;
  Overlay("SpecialDeal");
  EXPECT_FALSE(IsShown("Deal3/First") || IsShown("Deal3/Second"));
  EXPECT_TRUE(thanked());
}

TEST_F(Deals, TestModeRunsThemInMinutes) {
  Configure(R"({"ads": {"test": true}})");
  Prefs::SetInt("Welcomelaunch", 2);
  Enter();
  Look();
  // Two minutes take the place of the usual three days.
  EXPECT_EQ(Sequencer().status, "00:00:02:00");
}

}  // namespace
}  // namespace nestwell
