/*
 * Runs the game with a device clock, a server clock and a time zone that are set apart, and checks
 * which features follow which. The shared InternetTime is filled from the server's answer, and
 * without it quests have no time and daily offers stay closed. Tests leave the app, come back at a
 * chosen moment and then read the saved state or the screen. The zone tests repeat this on both
 * sides of UTC, because the calendar turns at local midnight and quests turn at midnight UTC.
 */
#include "base/time/date_time_handler.h"
#include "base/time/internet_time.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "liveops/liveops_test.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

class Clocks : public LiveOpsTest {
 protected:
  // Moves the game to the given moment as a side effect; the half second gives a calendar that is
  // due time to open.
  static bool IsCalendarDueAt(DateTime utc) {
    ComeBackAt(utc);
    Player::RunSeconds(0.5);
    return IsShown("Calendar/Page");
  }

  // Needs a shared time that has already arrived, since it dereferences Now without a check.
  static double SecondsOff() { return (*InternetTime::Now() - Clock::ServerUtcNow()).TotalSeconds(); }
};

TEST_F(Clocks, TheSharedClockRetriesUntilItHasTheServersTimeAndCoversAnAbsence) {
  Clock::SetZone(TimeSpan::FromHours(3));
  // The device's date is set apart from the server's, so a shared clock that merely copied the
  // device would miss the two seconds of tolerance below.
  Clock::SetDevice(Utc(20));
  Device::SetOnline(false);
  Launch("Gallery");
  Player::RunSeconds(12);
  EXPECT_FALSE(InternetTime::Now());

  Device::SetOnline(true);
  // Nothing here asks for the time again; the retry has to come by itself soon after the
  // connection returns.
  Player::RunSeconds(5.2);
  ASSERT_TRUE(InternetTime::Now());
  EXPECT_NEAR(SecondsOff(), 0, 2);

  Engine::SetPaused(true);
  // Engine time and wall clock both move by the same ten minutes while the game is paused, and the
  // shared clock has to include them after the return.
  Time::Advance(600);
  Clock::Advance(TimeSpan::FromMinutes(10));
  Engine::SetPaused(false);
  Player::RunSeconds(1.1);
  EXPECT_NEAR(SecondsOff(), 0, 2);
}

TEST_F(Clocks, AnAnswerThatIsAnErrorOrHasNoRealDateGivesNoTime) {
  // The last two dates are well formed but lie at the extremes, so being readable is not enough to
  // be accepted.
  for (const ContentServer::Reply& reply :
       {ContentServer::Reply{.status = 503}, ContentServer::Reply{.headers = {{"Date", "soon"}}},
        ContentServer::Reply{.headers = {{"Date", "Fri, 31 Dec 9999 23:59:59 GMT"}}},
        ContentServer::Reply{.headers = {{"Date", "Thu, 01 Jan 1970 00:00:00 GMT"}}}}) {
    ContentServer::AddRoute("/", [reply](const auto&) { return reply; });
    ComeBackAt(Utc(4));
    Player::RunSeconds(2);
    EXPECT_FALSE(InternetTime::Now());
    EXPECT_FALSE(QuestManager::HasTime());
    EXPECT_FALSE(DailyRewardsManager::instance->IsOpen());
    // Lacking the time must not keep the player from the levels.
    EXPECT_TRUE(Player::CanTap("PlayLevel"));
  }
}

TEST_F(Clocks, MovingTheDevicesClockEarnsNothing) {
  Enter();
  ClaimCalendarDay();
  AwaitQuietRoom();
  DailyRewardsManager::instance->ClaimReward(2);
  kDailyBar.stars = 10;

  // A few days ahead, more than a month ahead and into the past. Each pass lets the game notice
  // the change twice, on regaining focus and after a full restart.
  for (const int day : {5, 40, -40}) {
    Clock::SetDevice(Utc(day));
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Player::RunSeconds(2);
    Engine::ShutDown();
    Enter();
    AwaitQuietRoom();
    EXPECT_EQ(GameConstants::DailyBonusCount, 1) << day;
    EXPECT_FALSE(DailyRewardsManager::instance->CanClaimReward(2)) << day;
    EXPECT_EQ(QuestManager::DailyQuestStartDate, "2027-01-04T00:00:00") << day;
    // A daily reset would take the stars below 10; gaining more is allowed.
    EXPECT_GE(kDailyBar.stars, 10) << day;
  }
}

TEST_F(Clocks, SuppliesThatAWrongClockMadeLastUntilTheYear9999AreOver) {
  // The far end dates are planted before the game starts, in the several forms the saves use:
  // timer parts, a date string and a flag.
  for (const char* id : {"headStartBoosterTimerCrossBomb", "infiniteEnergy"})
    DateTimeHandler().SetDateTimeData(id, DateTime(9999, 12, 31));
  Prefs::SetString("UnlimitedLivesEndTime", "9999-12-31T00:00:00");
  GameConstants::HeartForeverTemporary = 1;
  Prefs::SetInt("lifes", 0);
  Enter();
  Player::RunSeconds(1);
  ASSERT_TRUE(InternetTime::Now());
  EXPECT_FALSE(HeadstartBoosterTimerCrossBomb::Instance->InfiniteLifeActive());
  EXPECT_FALSE(EnergyManager::Instance->InfiniteLifeActive());
  EXPECT_EQ(GameConstants::HeartForeverTemporary, 0);
  // The saved count was 0, so the end of the bogus period has to leave full lives rather than
  // none.
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), EnergyManager::Instance->MaxEnergyCount());
}

class Zones : public Clocks, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    Clocks::SetUp();
    Clock::SetZone(TimeSpan::FromHours(GetParam()));
  }
};

// The half hour in 5.5 catches code that counts a zone in whole hours.
INSTANTIATE_TEST_SUITE_P(BothSidesOfUtc, Zones, testing::Values(-11, 5.5, 13));

TEST_P(Zones, TheCalendarTurnsAtLocalMidnight) {
  // Local midnight expressed in UTC: at +5.5 it is 18:30 on the 5th, at -11 it is 11:00 on the
  // 6th.
  const DateTime midnight = Utc(6, 0).AddHours(-GetParam());
  // 23 hours earlier is 01:00 on the local 5th, so the claim made there has to last until 23:59 of
  // that day.
  ASSERT_TRUE(IsCalendarDueAt(midnight.AddMinutes(-23 * 60)));
  ClaimCalendarDay();
  EXPECT_FALSE(IsCalendarDueAt(midnight.AddMinutes(-1)));
  EXPECT_TRUE(IsCalendarDueAt(midnight));
}

TEST_P(Zones, QuestDaysAndWeeksTurnAtMidnightUtc) {
  SkipCalendar();
  struct Visit {
    DateTime at;
    int dailyStars;
    int weeklyStars;
  };
  // A 10 means that the stars from the previous visit survived, a 0 that a turn came between. The
  // 10th is a Sunday, so entering it resets the day alone, while the 11th resets the week too.
  const Visit visits[] = {
      {Utc(9, 0, 1), 0, 0},  {Utc(9, 23, 59), 10, 10}, {Utc(10, 0, 0), 0, 10}, {Utc(10, 23, 59), 10, 10},
      {Utc(11, 0, 0), 0, 0}, {Utc(16), 0, 10},         {Utc(19), 0, 0}};
  for (const auto& [at, daily, weekly] : visits) {
    ComeBackAt(at);
    Player::RunUntil("the time", QuestManager::HasTime);
    EXPECT_EQ(kDailyBar.stars, daily) << at.ToString();
    EXPECT_EQ(kWeeklyBar.stars, weekly) << at.ToString();
    // Both bars are refilled so that the next visit can tell a reset from a kept value.
    kDailyBar.stars = 10;
    kWeeklyBar.stars = 10;
  }
}

TEST_P(Zones, OffersLastEightHoursAcrossRestarts) {
  SkipCalendar();
  const auto is_open_at = [](DateTime utc) {
    ComeBackAt(utc);
    Player::RunUntil("the time", [] { return DailyRewardsManager::instance->IsOpen(); });
    return DailyRewardsManager::instance->CanClaimReward(2);
  };
  ASSERT_TRUE(is_open_at(Utc(4, 20)));
  DailyRewardsManager::instance->ClaimReward(2);
  // Opened at 20:00 on the 4th, the eight hours end at 04:00 on the 5th; the two visits lie a
  // minute to either side.
  EXPECT_FALSE(is_open_at(Utc(5, 3, 59)));
  EXPECT_TRUE(is_open_at(Utc(5, 4, 1)));
  // The new period counts from this visit and not from 04:00, so the full eight hours remain.
  EXPECT_EQ(DailyRewardsManager::instance->GetTimeRemainingForNextReward(), "08:00:00");
}

TEST_F(Clocks, SundaysMidnightStartsADayAndAWeekUnderAnOpenScreen) {
  SkipCalendar();
  // Ten seconds before Sunday ends; the 12 seconds run below carry the open quest screen across
  // midnight.
  ComeBackAt(Utc(10, 23, 59, 50));
  AwaitQuietRoom();
  kWeeklyBar.stars = 50;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::EARN_MONEY, 7);
  Player::Tap("OpenQuests");
  Await("QuestList");
  Player::RunSeconds(12);

  EXPECT_FALSE(QuestUI::instance);
  EXPECT_EQ(kWeeklyBar.stars, 0);
  EXPECT_EQ(Prefs::GetInt("EARN_MONEY"), 0);
  // Despite its name the field holds a date ahead: after the turn into Monday the 11th it is
  // Sunday the 17th.
  EXPECT_EQ(QuestManager::WeeklyhQuestStartDate, "2027-01-17T00:00:00");
  EXPECT_THAT(QuestManager::instance->remainingTimeForDailyQuest, testing::StartsWith("23:59"));
  EXPECT_TRUE(IsShown("OpenQuests/Badge"));
}

}  // namespace
}  // namespace nestwell
