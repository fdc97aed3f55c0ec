/*
 * Plays thirty daily visits with a week's absence and checks that gifts, offers and chests pay
 * what their screens show, and pay once. A visit collects the calendar, takes the offers and
 * finishes the quests, then relaunches three hours later to find nothing left. Claim compares
 * promise and gain and keeps the tally that the end of the test checks.
 */
#include "economy/ads/ads_manager.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"

namespace nestwell {
namespace {

/// Every claim must pay exactly what is on the screen, which an ad must first have doubled.
class LiveOpsJourney : public LiveOpsTest {
 protected:
  void Claim(const std::string& what, std::string_view shown_in) {
    SCOPED_TRACE(what);
    Await("Claim" + what);
    Player::RunSeconds(what == "ReturnGift" ? 3 : 0.5);
    Goods promised = ShownIn(shown_in);
    ASSERT_FALSE(promised.empty());
    // The old count decides: 0, 3, 6 and so on are doubled, so the first claim of a kind and each
    // third one after it go through the ad.
    if (claims_[what]++ % 3 == 0) {
      WatchAd("Double" + what);
      AdsManager::instance->FacebookRewardAdComplete();  // an ad that reports twice still pays once
      for (auto& [type, amount] : promised) amount *= 2;
      EXPECT_EQ(ShownIn(shown_in), promised);
      EXPECT_FALSE(IsShown("Double" + what));
    }
    EXPECT_EQ(GainsFrom("Claim" + what), promised);
  }

  void CollectCalendar() {
    Player::RunUntil("a gift",
                     [] { return IsShown("ClaimMilestone") || Player::CanTap("OnGiftButtonClicked"); });
    if (IsShown("ClaimMilestone")) Claim("Milestone", "MilestoneGifts");
    Player::Tap("OnGiftButtonClicked");
    Claim("Day", "DayGifts");
  }

  static void TakeOffers() {
    // 400 covers the dearest first offer, which costs 399.
    GameConstants::Gems += 400;
    Player::Tap("Deals");
    for (const char* take : {"Take1", "Take2", "Take3"}) {
      Await(take);
      const int price = take == std::string("Take1") ? std::stoi(ShownLabel(take)) : 0;
      Goods before = Holdings();
      // Taking the price off the snapshot leaves just the goods as the change: with 1000 gems and
      // a price of 399, both sides stand at 601.
      before[ERewardType::Gems] -= price;
      Player::Tap(take);
      Await("OfferReceived");
      EXPECT_EQ(Since(before), ShownIn("OfferReceived")) << take;
      Player::Tap("OfferReceived/Okay");
      EXPECT_FALSE(Player::CanTap(take));
    }
    Player::Back();
  }

  void FinishQuests() {
    for (const DailyQuest& quest : QuestManager::instance->GetTodaysQuest()) {
      QuestManager::AddProgressForTask(quest.info.quest, quest.target);
    }
    QuestManager::CheckIfAnyQuestIsCompleted();
    Player::Tap("OpenQuests");
    Await("QuestList");
    while (kDailyBar.CanOpenAny()) Claim("DailyChest", "Blast");
    if (!kWeeklyBar.Waiting().empty()) Claim("WeeklyChest", "Blast");
    Player::Tap("ExitQuests");
  }

  static void ExpectNothingLeft() {
    AwaitQuietRoom();
    EXPECT_FALSE(IsShown("WaitingChest"));
    Player::Tap("Deals");
    Await("DailyOffers");
    EXPECT_EQ(Player::FindVisible("Collected").size(), 3);
  }

  static std::string ShownLabel(std::string_view button) {
    return Player::FindVisible(button).front()->GetInChildren<Text>()->GetText();
  }

  std::map<std::string, int> claims_;
};

TEST_F(LiveOpsJourney, ThirtyDaysAndAnAbsencePayEachGiftOnceAsShown) {
  constexpr int kLastBeforeAbsence = 21;
  // A failed ASSERT in Claim leaves Claim alone, so the loop has to look for failures itself.
  for (int visit = 1; visit <= 30 && !HasFailure(); ++visit) {
    SCOPED_TRACE(visit);
    // Visit 21 falls on day 24 and visit 22 on day 32, 1 February, a Monday like the first visit.
    const int day = 3 + visit + (visit > kLastBeforeAbsence ? 7 : 0);
    ComeBackAt(Utc(day));
    CollectCalendar();
    if (visit == kLastBeforeAbsence + 1) Claim("ReturnGift", "Places");
    AwaitQuietRoom();
    TakeOffers();
    FinishQuests();

    ComeBackAt(Utc(day, 12));
    const Goods before = Holdings();
    ExpectNothingLeft();
    EXPECT_EQ(Since(before), Goods{});
  }

  // Four whole weeks of three chests, and two days of a fifth, which reach its first.
  const std::map<std::string, int> expected{
      {"Day", 30}, {"Milestone", 4}, {"ReturnGift", 1}, {"DailyChest", 90}, {"WeeklyChest", 13}};
  EXPECT_EQ(claims_, expected);
  // 30 days are four rounds of seven and two more, and the absence fell between rounds.
  EXPECT_EQ(DailyRewardHandler::dailyLoginCollectedCount, 2);
}

}  // namespace
}  // namespace nestwell
