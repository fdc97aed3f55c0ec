/*
 * Plays through the daily gift calendar as a player would: enter the room, reveal today's gift,
 * claim it, and come back at a later time. Progress is kept in GameConstants, Prefs and
 * DailyRewardHandler, so a test that needs an earlier history stores it before Enter. Revealing
 * and claiming are separate steps, and much of what is checked here is what happens when the game
 * closes, or the network goes, between the two.
 */
#include <tuple>

#include <fmt/core.h>

#include "engine/audio/mixer.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/reward_details.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/remote/update_manager.h"
#include "platform/device/device.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

using enum ERewardType;

class Calendar : public LiveOpsTest {
 protected:
  // The total decides about milestones, while the second count runs from 0 to 6 within the week.
  // Twelve days therefore store 5, and the sixth day is the next to open.
  static void HaveCollected(int days) {
    Prefs::SetInt("dailyLoginInit", 1);
    DailyRewardHandler::dailyLoginCollectedCount = days;
    GameConstants::DailyBonusCount = days % 7;
  }

  // Stops once the gift can be claimed but leaves it unclaimed, so the caller decides whether to
  // take it or to close the game first.
  static Goods RevealToday() {
    Player::Tap("OnGiftButtonClicked");
    Await("ClaimDay");
    return ShownIn("DayGifts");
  }

  static bool IsListed(const std::string& milestone) {
    Player::RunSeconds(0.3);
    return Named(milestone + "/Details")->Get<RewardDetails>()->isShowing;
  }
};

TEST_F(Calendar, AGiftThatWasShownComesBackUnchangedAndTheNextIsAnother) {
  Enter();
  const Goods first = RevealToday();
  // The gift was seen but not taken, so coming back later must show the same one and not draw
  // again.
  ComeBackAt(Utc(6));
  EXPECT_EQ(RevealToday(), first);
  EXPECT_EQ(GainsFrom("ClaimDay"), first);

  ComeBackAt(Utc(9));
  Await("Day2/Today");
  EXPECT_EQ(ShownIn("Day1"), first);
  EXPECT_EQ(TextOf("Day3/Title"), "Tomorrow");
  EXPECT_FALSE(Player::CanTap("Day1"));
  EXPECT_NE(RevealToday(), first);
}

// The page has no close button, so the back key takes its one way on: it opens today's gift, then takes it.
TEST_F(Calendar, TheBackKeyOpensTodaysGiftThenTakesItAndLeadsOut) {
  Enter();
  Await("Day1/Today");
  Player::Back();
  Await("ClaimDay");
  EXPECT_FALSE(IsShown("LeaveRoom"));
  const Goods today = ShownIn("DayGifts");
  // The second press of the back key pays the gift out, so the holdings have to be noted before
  // it.
  const Goods before = Holdings();
  Player::Back();
  AwaitQuietRoom();
  EXPECT_EQ(Since(before), today);
  EXPECT_FALSE(IsShown("LeaveRoom"));
  EXPECT_FALSE(IsShown("Calendar/Backdrop"));
}

TEST_F(Calendar, TheSeventhDayCountsTwiceAndItsItemIsNotEarned) {
  HaveCollected(6);
  Enter();
  EXPECT_EQ(RevealToday().size(), 2);
  Player::Tap("ClaimDay");
  // The seventh claim closes the week, and the count goes from 6 back to 0.
  EXPECT_EQ(GameConstants::DailyBonusCount, 0);
  EXPECT_EQ(Prefs::GetInt("COLLECT_DAILY_LOGIN_BONUS"), 2);
  EXPECT_EQ(Prefs::GetInt("EARN_INFINITE_LIVES"), 1);
  // The item beside the lives must not raise either counter, so only their sum is checked and it
  // does not matter which booster was drawn.
  EXPECT_EQ(Prefs::GetInt("EARN_MAGIC_BOOSTERS") + Prefs::GetInt("EARN_HEADSTART_BOOSTERS"), 0);
}

TEST_F(Calendar, DaysAndMinutesAreWrittenAsTheLanguageWritesThem) {
  HaveCollected(6);
  Enter();
  for (const auto& [language, day, minutes] :
       {std::tuple{"Japanese", "3日目", "分"}, {"Russian", "День 3", " минут"}}) {
    // The language has to be set before the game is entered again. The doubled braces are how fmt
    // writes a single one.
    ASSERT_EQ(Settings::Override(fmt::format(R"({{"device": {{"language": "{}"}}}})", language)),
              std::nullopt);
    // Both passes return at the same moment. That works because the gift is only revealed and
    // never claimed, so it can be opened again.
    ComeBackAt(Utc(4, 10));
    RevealToday();
    EXPECT_EQ(TextOf("Day3/Title"), day) << language;
    EXPECT_THAT(TextOf("FirstGift/Amount"), testing::MatchesRegex(std::string("[0-9]+") + minutes))
        << language;
  }
}

TEST_F(Calendar, EachRevealedGiftIsNamedAndFliesOnceItsCounterIsBack) {
  HaveCollected(6);
  Enter();
  RevealToday();
  EXPECT_EQ(TextOf("FirstGift/Name"), "Unlimited lives");
  EXPECT_FALSE(TextOf("SecondGift/Name").empty());
  const auto in_flight = [] {
    return std::ranges::count_if(Named("ToLives")->Children(), [](auto icon) { return icon->IsActive(); });
  };
  Player::Tap("ClaimDay");
  // Half a second after the claim the bar is still away and no icon may fly yet; by 1.2 seconds
  // both have to be there.
  Player::RunSeconds(0.5);
  EXPECT_FALSE(IsShown("HudBar"));
  EXPECT_EQ(in_flight(), 0);
  Player::RunSeconds(0.7);
  EXPECT_TRUE(IsShown("HudBar"));
  EXPECT_EQ(in_flight(), 1);
}

TEST_F(Calendar, AMilestoneIsNotOfferedAgainWhenTheGameClosesBeforeTheDaysGift) {
  HaveCollected(12);
  Enter();
  EXPECT_EQ(GainsFrom("ClaimMilestone"), (Goods{{Gems, 50}, {Tornado, 1}, {InfiniteBombBoost1, 30}}));
  EXPECT_EQ(Prefs::GetInt("EARN_INFINITE_LIVES"), 0);

  // The milestone was claimed but the sixth day's gift was not. On return the day is still open,
  // while the milestone is already emptied.
  ComeBackAt(Utc(4, 10));
  Await("Day6/Today");
  EXPECT_TRUE(IsShown("Milestone12/Emptied"));
  EXPECT_FALSE(IsShown("Milestone20/Emptied"));
}

TEST_F(Calendar, OneMilestonesListIsOpenAtATimeAndEachTapClicksOnce) {
  Enter();
  Await("Day1/Today");
  Player::RunSeconds(1);
  // Recording starts only after the page has had a second to settle, so that the sounds of its
  // opening are not counted. Four taps follow and must give four sounds.
  const Mixer::Recorder sounds;
  Player::Tap("Milestone12");
  EXPECT_TRUE(IsListed("Milestone12"));
  Player::Tap("Milestone5");
  // Opening another milestone closes the first without a tap of its own, and a second tap on an
  // open one closes it.
  EXPECT_FALSE(IsListed("Milestone12"));
  EXPECT_EQ(ShownIn("Milestone5/Details"), (Goods{{Gems, 30}, {Glove, 1}}));
  EXPECT_EQ(TextOf("Milestone5/When"), "Opens in 5 days");
  Player::Tap("Milestone5");
  EXPECT_FALSE(IsListed("Milestone5"));
  Player::Tap("Milestone12");
  EXPECT_EQ(Named("Milestone12/Details")->Size(), Vec2(1142, 390));
  EXPECT_EQ(Named("Milestone12/Gifts")->ChildCount(), 3);
  EXPECT_EQ(sounds.played.size(), 4);
}

TEST_F(Calendar, WithoutANetworkTheRoomGoesOnAndTheGiftComesWithIt) {
  Device::SetOnline(false);
  Enter();
  Player::RunSeconds(7);
  // The login step has to count as done even though no gift could be shown, or the room would stay
  // held up while offline.
  EXPECT_TRUE(UIManager::instance->dailyLoginDone);
  Device::SetOnline(true);
  const Goods gift = RevealToday();

  Device::SetOnline(false);
  // Doubling needs an ad, which cannot be had offline. After the message is dismissed, the gift
  // must still be there to claim, in its single amount.
  Player::Tap("DoubleDay");
  Player::Tap("NoDayAd/Okay");
  EXPECT_EQ(GainsFrom("ClaimDay"), gift);
  Await("HudBar");
}

TEST_F(Calendar, StoredNumbersOutOfRangeAreDrawnAgain) {
  // A week's count ends at 6, so 9 cannot be used. After one claim the count is 1, which shows
  // that it was taken as 0 before.
  GameConstants::DailyBonusCount = 9;
  GameConstants::DailyBonusRandom1 = 400;
  GameConstants::DailyBonusCollected1 = false;
  Enter();
  const Goods gift = RevealToday();
  EXPECT_EQ(GainsFrom("ClaimDay"), gift);
  EXPECT_EQ(GameConstants::DailyBonusCount, 1);
}

TEST_F(Calendar, PressingUpdateWithoutUpdatingDoesNotHoldItUp) {
  // The reward is marked as available and the remote version is raised to 9.0, but nothing is ever
  // updated. The calendar still has to reach its first day.
  UpdateManager::updateRewardAvailable = true;
  ASSERT_EQ(Settings::Override(R"({"remote_settings": {"overrides": {"LiveBuildVersionAndroid": 9.0}}})"),
            std::nullopt);
  Enter();
  Await("Day1/Today");
}

}  // namespace
}  // namespace nestwell
