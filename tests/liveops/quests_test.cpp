/*
 * Plays the quests of the day and week through their screen, their notice and the saved values.
 * The fixture skips the calendar and enters the room; a test then fixes the quests or the stars,
 * reports progress, and has CheckIfAnyQuestIsCompleted turn finished quests into stars, which open
 * chests. The manager's static fields, the two star bars and Prefs are shared state, so tests set
 * them before they open the screen that shows them. The test of StoredList stands apart and needs
 * no room.
 */
#include <cmath>
#include <set>

#include "engine/engine.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "liveops/quests/stored_list.h"
#include "platform/device/device.h"
#include "platform/text/localization.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using enum ERewardType;
using enum QuestManager::AllQuests;
using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public LiveOpsTest {
 protected:
  // The flag makes the screen count as seen before; the scrolling test clears it again to get the
  // hint of a first visit.
  void SetUp() override {
    LiveOpsTest::SetUp();
    SkipCalendar();
    QuestManager::screenWasOpened = true;
    Enter();
    AwaitQuietRoom();
  }

  static QuestManager& Manager() { return *QuestManager::instance; }

  // Unused slots are overwritten as well: resize fills them with kind 0 and target 0, which reach
  // SetQuest as kind -1. SetQuest counts kinds from zero, one lower than the enum's value.
  static void SetList(std::vector<std::pair<QuestManager::AllQuests, int>> quests) {
    quests.resize(Manager().dailyQuestsCoutMax);
    for (int index = 0; const auto& [kind, target] : quests) {
      QuestManager::SetQuest(index++, static_cast<int>(kind) - 1, target);
    }
  }

  static void OpenScreen() {
    Player::Tap("OpenQuests");
    Await("QuestList");
  }
};

TEST(StoredLists, KeepTheirFormatAndReadDamageAsEmpty) {
  StoredList::Set("list", std::vector{1, -2});
  EXPECT_EQ(Prefs::GetString("list"), "AQEAAAD+////");
  EXPECT_THAT(StoredList::Get("list"), ElementsAre(1, -2));
  // An empty list is saved as a text of its own, which sets it apart from the empty string that
  // counts as damage below.
  StoredList::Set("list", {});
  EXPECT_EQ(Prefs::GetString("list"), "AQ==");

  // Created after the valid reads, so that the count of four covers just the four damaged texts.
  const Warnings warnings;
  for (const char* damaged : {"AQEA", "AgEAAAA=", "", "?"}) {
    Prefs::SetString("list", damaged);
    EXPECT_THAT(StoredList::Get("list"), IsEmpty());
  }
  EXPECT_EQ(warnings.lines.size(), 4);
}

TEST_F(Quests, AYearOfDrawsKeepsEveryRule) {
  std::set<int> seen;
  std::set<int> yesterday;
  std::map<int, int> this_week;
  // 364 days are 52 whole weeks, and both the manager's weekly state and the tally here start
  // afresh on days 0, 7, 14 and so on.
  for (int day = 0; day < 364; ++day) {
    if (day % 7 == 0) {
      QuestManager::ResetWeeklyQuests();
      this_week.clear();
    }
    Manager().GenerateTodaysQuests();
    std::set<int> today;
    for (const DailyQuest& quest : Manager().GetTodaysQuest()) {
      const int kind = static_cast<int>(quest.info.quest);
      today.insert(kind);
      ++this_week[kind];
      ASSERT_FALSE(quest.info.strictlyDontRepeat && yesterday.contains(kind)) << kind;
      // The upper bound is exclusive: a range of 3 to 6 allows the targets 3, 4 and 5.
      ASSERT_TRUE(quest.target >= quest.info.rangeMin && quest.target < quest.info.rangeMax) << kind;
      ASSERT_THAT(quest.Description(), testing::Not(testing::ContainsRegex("XX|Quests/")));
    }
    // A set drops duplicates, so a size of 11 also proves that no kind was drawn twice in a day.
    ASSERT_EQ(today.size(), 11);
    ASSERT_FALSE(today.contains(5) && today.contains(16));
    // Kinds 6 and 12 may each come once a week, and both may come in the same week.
    ASSERT_LE(std::max(this_week[6], this_week[12]), 1);
    seen.insert(today.begin(), today.end());
    yesterday = today;
  }
  // The rules may delay a kind but must not starve it: 24 different kinds turn up within the year.
  EXPECT_EQ(seen.size(), 24);
}

TEST_F(Quests, TooFewDefinitionsGiveAShorterList) {
  // With fewer definitions than places the draw has to end early, without repeating a quest to
  // fill up the day.
  Manager().allQuestsInfo.resize(2);
  Manager().GenerateTodaysQuests();
  EXPECT_EQ(Manager().GetTodaysQuest().size(), 2);
}

// The 5 gems reported while offline stay lost after the connection returns. The purchases wait in
// a counter instead: its 8 is moved to the saved progress once there is a time, and the counter
// goes back to 0, so it can't be added twice.
TEST_F(Quests, ReportsWithoutATimeAreDroppedButFlagsWait) {
  Device::SetOnline(false);
  Engine::SetFocus(true);
  QuestManager::AddProgressForTask(SPEND_GEMS_RANGE, 5);
  GameConstants::purchaseMagicalBoosters = 8;
  Player::Tap("OpenQuests");
  Await("QuestsOffline");

  Device::SetOnline(true);
  Player::RunSeconds(6);
  EXPECT_EQ(Prefs::GetInt("SPEND_GEMS_RANGE"), 0);
  EXPECT_EQ(Prefs::GetInt("PURCHASE_BOOSTER"), 8);
  EXPECT_EQ(GameConstants::purchaseMagicalBoosters, 0);
}

TEST_F(Quests, EachPaysItsStarsOnceAndTheNoticeLeadsToTheScreen) {
  SetList({{EARN_MONEY, 300}, {PURCHASE_MAGICAL_BOOSTER, 1}, {EARN_HEADSTART_BOOSTERS, 1}, {FEEDBACK, 1}});
  // Kind 99 belongs to no quest. Its slot must give no row, which the count of four rows at the
  // end confirms.
  QuestManager::SetQuest(5, 99, 1);
  QuestManager::AddProgressForTask(EARN_MONEY, 700);
  QuestManager::CheckIfAnyQuestIsCompleted();
  EXPECT_EQ(TextOf("QuestNotice/Description"), "Earn 300 coins");
  Player::RunSeconds(5);
  EXPECT_FALSE(QuestManager::IsShowingNotification());

  // EARN_MONEY gets progress again although it has been paid. Each quest here is worth 10 stars,
  // so the two new ones make the notice say 20 and the week's total 30; a second payment would
  // make them 30 and 40.
  for (const auto kind : {EARN_MONEY, PURCHASE_MAGICAL_BOOSTER, EARN_HEADSTART_BOOSTERS}) {
    QuestManager::AddProgressForTask(kind, 1);
  }
  QuestManager::CheckIfAnyQuestIsCompleted();
  EXPECT_EQ(TextOf("QuestNotice/Stars"), "20");
  EXPECT_EQ(kWeeklyBar.stars, 30);
  EXPECT_TRUE(IsShown("WaitingChest"));
  for (const char* event :
       {"earn300coins", "purchase1magicboo", "purchase2magic", "earn1headstart", "20_points"}) {
    EXPECT_EQ(Reports(event), 1) << event;
  }
  EXPECT_EQ(Reports("earn2headstart"), 0);

  Player::Tap("QuestNotice");
  Await("QuestList");
  // 701 coins were reported, but the row stops at its target.
  EXPECT_EQ(TextOf("EARN_MONEY/Count"), "300/300");
  EXPECT_EQ(Named("Rows/Content")->ChildCount(), 4);
}

TEST_F(Quests, TheNoticeMakesWayForTheQuestionOfLeaving) {
  SetList({{EARN_MONEY, 300}});
  QuestManager::AddProgressForTask(EARN_MONEY, 300);
  QuestManager::CheckIfAnyQuestIsCompleted();
  Player::RunSeconds(1);
  ASSERT_TRUE(QuestManager::IsShowingNotification());
  Player::Back();
  EXPECT_TRUE(IsShown("LeaveRoom"));
  // The question is there at once, while the notice has a second to leave.
  Player::RunSeconds(1);
  EXPECT_FALSE(QuestManager::IsShowingNotification());
}

TEST_F(Quests, RowsCountInTheUnitsThatTheyName) {
  // The first two quests have a target of 1 but are shown in levels and boosters: one run of 5
  // levels reads 0/5, and one use of 2 boosters together reads 2/2. Coins are counted as they are.
  SetList({{CLEAR_LEVELS_IN_ROW, 1}, {USE_HEADSTART_BOOSTER_IN_COMBINATION, 1}, {EARN_MONEY, 300}});
  QuestManager::ClearLevelsInARowCount = 5;
  QuestManager::UseHeadstartBoostersTogetherCount = 2;
  QuestManager::AddProgressForTask(USE_HEADSTART_BOOSTER_IN_COMBINATION, 1);
  QuestManager::AddProgressForTask(EARN_MONEY, 120);
  OpenScreen();
  EXPECT_EQ(TextOf("CLEAR_LEVELS_IN_ROW/Description"), "Win 5 levels in a row");
  EXPECT_EQ(TextOf("CLEAR_LEVELS_IN_ROW/Count"), "0/5");
  EXPECT_EQ(TextOf("USE_HEADSTART_BOOSTER_IN_COMBINATION/Count"), "2/2");
  EXPECT_EQ(TextOf("EARN_MONEY/Count"), "120/300");
}

TEST_F(Quests, TheCountdownIsWrittenInThePlayersLanguage) {
  OpenScreen();
  // The day starts at 09:00 UTC, 15 hours before the quests change. Just over a second later the
  // rest has dropped below 15 hours and reads as 14 hours and 59 minutes.
  Player::RunSeconds(1.1);
  EXPECT_EQ(TextOf("QuestList/Countdown"), "New quests in 14 hours, 59 minutes");
  ASSERT_TRUE(Localization::SetLanguage("Russian"));
  Player::RunSeconds(1);
  EXPECT_EQ(TextOf("QuestList/Countdown"), "До новых заданий: 14 ч 59 мин");
}

TEST_F(Quests, TheListHintsAtScrollingOnceNothingCoversItAndRestsOnWholeRows) {
  QuestManager::screenWasOpened = false;
  // Enough for the first daily chest, whose reward covers the list when the screen opens. The hint
  // has to wait, or it would play where nobody sees it.
  kDailyBar.stars = 20;
  OpenScreen();
  const auto list = Named("Rows/Content");
  Player::RunSeconds(4);
  EXPECT_TRUE(IsShown("ChestRewards"));
  EXPECT_FALSE(IsShown("QuestList/Frame/Ribbon"));  // under the reward's own banner
  EXPECT_EQ(list->anchoredPosition.y, 0);

  Player::Tap("ClaimDailyChest");
  EXPECT_TRUE(IsShown("QuestList/Frame/Ribbon"));
  Player::RunSeconds(1);
  const float hinted = list->anchoredPosition.y;
  EXPECT_GT(hinted, 0);
  Player::TapAt({640, 700});  // a tap stops it, on a row's edge
  Player::RunSeconds(2);
  EXPECT_NE(list->anchoredPosition.y, hinted);
  // Rows repeat every 144 units. Adding 1 before fmod keeps a rest just short of a row from
  // wrapping: 143.5 becomes 0.5 and passes, where 143.5 itself would fail.
  EXPECT_NEAR(std::fmod(list->anchoredPosition.y + 1, 144.0f), 1, 1.5);  // a row and the spacing
}

TEST_F(Quests, WeeklyRewardsLeftUnclaimedAreJoinedByTheNextChests) {
  kWeeklyBar.stars = 200;
  OpenScreen();
  QuestUI::instance->ExitQuests();
  // Leaving the screen with the chest unclaimed doesn't count as a gift still to be announced, yet
  // its contents are kept for the next claim.
  EXPECT_EQ(QuestManager::CheckIfAnyGiftIsAvailable(), 0);

  kWeeklyBar.stars = 600;
  OpenScreen();
  // The amounts of gems are read from where the game saved them, as they aren't fixed numbers. One
  // claim must bring the sum of three chests and the boosters of each.
  const int gems = Prefs::GetInt("weeklyQuestGems1") + Prefs::GetInt("weeklyQuestGems2") +
                   Prefs::GetInt("weeklyQuestGems3");
  EXPECT_EQ(GainsFrom("ClaimWeeklyChest"), (Goods{{Gems, gems}, {Glove, 2}, {Tornado, 2}, {Firework, 2}}));
  EXPECT_EQ(Reports("claim600week"), 1);
}

TEST_F(Quests, YesterdaysUnclaimedChestDoesNotBlockTheWeeks) {
  kDailyBar.stars = 20;
  kWeeklyBar.stars = 200;
  OpenScreen();
  ComeBackAt(Utc(5));
  AwaitQuietRoom();
  // The new day empties the daily bar, so the first chest offered is the week's, which still holds
  // its 200 stars.
  EXPECT_THAT(kDailyBar.Waiting(), IsEmpty());
  OpenScreen();
  EXPECT_EQ(GainsFrom("ClaimWeeklyChest")[Glove], 2);
}

TEST_F(Quests, ChestsTellTheirContentsAndAFinishedDayIsPraised) {
  // 110 stars are a full day: eleven quests at 10 stars each.
  kDailyBar.stars = 110;
  for (const int chest : kDailyBar.chests) kDailyBar.Claimed(chest) = true;
  OpenScreen();
  Player::Tap("DayComplete/Okay");
  EXPECT_FALSE(Player::CanTap("DailyChest2"));
  // This chest hasn't been reached, so a tap tells what is in it instead of claiming it.
  Player::Tap("WeeklyChest350");
  EXPECT_EQ(ShownIn("ChestDetails"), (Goods{{Gems, Prefs::GetInt("weeklyQuestGems2")}, {Tornado, 2}}));
}

TEST_F(Quests, SharingAndFeedbackFromARowEndInThanksAndStars) {
  SetList({{SHARE_GAME, 1}, {FEEDBACK, 1}, {CLEAR_LEVELS_WITH_QUIT, 5}});
  OpenScreen();
  Player::Tap("SHARE_GAME/Go");
  Player::Tap("ShareThanks/Okay");
  Player::Tap("FEEDBACK/Go");
  Player::Tap("FeedbackThanks/Okay");
  // Two quests at 10 stars reach the first chest at 20.
  Player::Tap("ClaimDailyChest");
  // The sum leaves open which journal each action writes to, but demands two entries in total.
  EXPECT_EQ(Journal::Read("shares").size() + Journal::Read("links").size(), 2);

  Player::Tap("CLEAR_LEVELS_WITH_QUIT/Go");
  Await("QuestArrow");
  EXPECT_FALSE(QuestUI::instance);
}

TEST_F(Quests, AnOlderVersionsTablesLastUntilTheDayEnds) {
  GameConstants::CurrentQuestVersion = 1;
  // Ten seconds before midnight UTC the old version must survive a restart; the 12 seconds below
  // cross midnight, and the new day brings version 2.
  ComeBackAt(Utc(4, 23, 59, 50));
  AwaitQuietRoom();
  EXPECT_EQ(Manager().questVersion, 1);
  Player::RunSeconds(12);
  EXPECT_EQ(Manager().questVersion, 2);
  EXPECT_EQ(QuestManager::DailyQuestStartDate, "2027-01-05T00:00:00");
}

}  // namespace
}  // namespace nestwell
