/*
 * Sets the date of the player's last visit, starts the game again at a chosen moment and checks
 * whether the welcome gift appears and what it holds. LastSeen has to come before Enter or
 * ComeBackAt, because the visit itself replaces the stored date. The later tests set the gift
 * beside the quests and the other popups that want the same moment.
 */
#include "base/time/date_time_handler.h"
#include "base/time/internet_time.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "platform/device/device.h"
#include "rooms/rewards/furniture_reward_handler.h"

namespace nestwell {
namespace {

using enum ERewardType;

class ReturnGift : public LiveOpsTest {
 protected:
  static void LastSeen(DateTime moment) { DateTimeHandler().SetDateTimeData("returnUser", moment); }
};

TEST_F(ReturnGift, AWeekAwayEarnsTheSmallGiftAndTwoTheLarge) {
  SkipCalendar();
  // 10080 minutes are 7 days and 20160 are 14. Each limit is tried on the minute and one minute
  // short of it, so the limit itself already earns the gift.
  const std::pair<TimeSpan, int> gems_by_absence[] = {{TimeSpan::FromMinutes(10079), 0},
                                                      {TimeSpan::FromMinutes(10080), 40},
                                                      {TimeSpan::FromMinutes(20159), 40},
                                                      {TimeSpan::FromMinutes(20160), 80}};
  for (const auto& [absence, gems] : gems_by_absence) {
    LastSeen(Utc(30) - absence);
    ComeBackAt(Utc(30));
    Player::RunSeconds(2);
    // The button is tapped only if the gift is showing, since there is nothing to claim otherwise.
    EXPECT_EQ(ReturnUsersGift::IsShowing() ? GainsFrom("ClaimReturnGift")[Gems] : 0, gems);
    EXPECT_TRUE(ReturnUsersGift::returningUsersGiftDone);
    EXPECT_EQ(DateTimeHandler().GetDateTimeData("returnUser").Day(), 30);
  }
}

TEST_F(ReturnGift, ALastVisitThatNoWorkingClockWroteEarnsNothing) {
  SkipCalendar();
  // One date would count as decades of absence and the other lies far ahead. Neither pays, and
  // both are replaced by the present date, so the next absence is measured properly.
  for (const DateTime last : {DateTime(1970, 1, 1), DateTime(9999, 12, 31)}) {
    LastSeen(last);
    ComeBackAt(Utc(30));
    Player::RunSeconds(2);
    EXPECT_FALSE(ReturnUsersGift::IsShowing()) << last.ToString();
    EXPECT_TRUE(ReturnUsersGift::returningUsersGiftDone);
    EXPECT_EQ(DateTimeHandler().GetDateTimeData("returnUser").Year(), 2027);
  }
}

TEST_F(ReturnGift, ItWaitsUntilClaimedAndAQuickClaimStillBringsTheHudBack) {
  SkipCalendar();
  // Day -4 is eight days before the 4th, which is past one week but short of two: the small gift.
  LastSeen(Utc(-4));
  Enter();
  Await("WelcomeBack");
  // Coming back an hour later must show the same gift again, though the absence is now short.
  ComeBackAt(Utc(4, 10));
  Await("WelcomeBack");
  EXPECT_EQ(GainsFrom("ClaimReturnGift"),
            (Goods{{Gems, 40}, {Glove, 1}, {InfiniteHeart, 60}, {InfiniteBombBoost1, 30}}));
  EXPECT_EQ(Prefs::GetInt("EARN_INFINITE_LIVES"), 2);
  Player::RunSeconds(2);
  EXPECT_TRUE(Player::CanTap("PlayLevel"));
}

TEST_F(ReturnGift, WithoutTheSharedClockItLeavesOutUnlimitedBombs) {
  SkipCalendar();
  LastSeen(Utc(-4));
  Enter();
  // The time has to arrive before the flag is cleared, or its arrival could set the flag again.
  Player::RunUntil("the clock", [] { return InternetTime::Now().has_value(); });
  InternetTime::instance->HasTimeFromInternet = false;
  Player::RunSeconds(5);
  EXPECT_EQ(ShownIn("Places"), (Goods{{Gems, 40}, {Glove, 1}, {InfiniteHeart, 60}}));
}

TEST_F(ReturnGift, ABeginnerGetsNoneYetCanFinishQuestsInTheSameRun) {
  GameConstants::Level = 12;
  LastSeen(Utc(-40));
  Enter();
  AwaitQuietRoom();
  GameConstants::Level = 19;
  // Called while the level is still 19, just before it rises to 20. Quests must then work without
  // a restart.
  QuestManager::TriggerAtLevel();
  ++GameConstants::Level;
  Player::RunUntil("the time", QuestManager::HasTime);
  QuestManager::AddProgressForTask(QuestManager::instance->GetTodaysQuest().front().info.quest, 1000);
  QuestManager::CheckIfAnyQuestIsCompleted();
  EXPECT_EQ(kDailyBar.stars, 10);
}

// The parameter is true when the network is late: the game then enters offline and is connected
// three seconds later.
class PopupsDueTogether : public ReturnGift, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(WithTheNetworkLate, PopupsDueTogether, testing::Bool());

TEST_P(PopupsDueTogether, ComeOneAfterAnotherAndTheHudReturns) {
  LastSeen(Utc(-4));
  QuestManager::ShowedQuestUnlock = false;
  GameConstants::FurnitureRewardUnclaimed =
      static_cast<int>(FurnitureRewardHandler::AllFurnitureRewards::Gems);
  GameConstants::FurnitureRewardUnclaimedValue = 20;
  Device::SetOnline(!GetParam());
  Enter();
  Player::RunSeconds(3);
  Device::SetOnline(true);

  // The notice of quests leads into them, where the first chest is waiting.
  std::vector<std::string> due{"OnGiftButtonClicked", "ClaimDay",   "ClaimReturnGift", "QuestsAreOpen/Okay",
                               "ClaimDailyChest",     "ExitQuests", "ClaimGift"};
  const std::array popups{"Calendar/Backdrop", "WelcomeBack", "QuestsAreOpen", "FurnitureGift"};
  // A tap is allowed on every 420th frame, so 3600 frames give eight chances for the seven
  // buttons. The limit of one popup is checked on every frame in between.
  for (int frame = 0; frame < 3600 && !due.empty(); ++frame) {
    Player::RunFrames();
    ASSERT_LE(std::ranges::count_if(popups, IsShown), 1) << testing::PrintToString(Player::VisibleTexts());
    // A slow reader, who gives every other popup the chance to barge in.
    if (frame % 420 != 419) continue;
    const auto next = std::ranges::find_if(due, Player::CanTap);
    if (next == due.end()) continue;
    Player::Tap(*next);
    // Each button is tapped once and struck off. One that is left at the end belongs to a popup
    // that never came or couldn't be used.
    due.erase(next);
  }
  EXPECT_THAT(due, testing::IsEmpty());
  Player::RunSeconds(3);
  EXPECT_TRUE(Player::CanTap("PlayLevel"));
}

}  // namespace
}  // namespace nestwell
