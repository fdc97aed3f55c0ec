/*
 * Feeds event lists to the parser and to the running game, then checks which event is picked, how
 * it starts and ends, and what a restart does to unlimited lives and to a level in progress.
 * StartWith turns windows given in hours around 09:00 on 4 January into JSON, puts it behind the
 * server route and then relaunches, so that the launch finds the new list.
 */
#include "economy/lives/energy_manager.h"
#include "engine/scene/scenes.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/events_manager.h"
#include "liveops/liveops_test.h"
#include "platform/time/clock.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

TEST(EventLists, ReadLooselyAndNeverFail) {
  Clock::SetZone(TimeSpan::FromHours(2));
  const auto events = ParseEvents(R"({"Data": {
      "EventData1": {"eventName": "A", "startDate": "2027-01-04 12:00:00", "endDate": "never", "minLevelRequired": "7.9",
                     "eventRewards": {"reward1": {"atLevel": 3, "Gems": 1e30, "Coins": null}, "reward3": {}}},
      "EventData3": {"eventName": "C"}}})");
  ASSERT_EQ(events.size(), 2);
  // The text names no zone, so 12:00 counts as local time, two hours ahead, and becomes 10:00 UTC.
  EXPECT_EQ(events[0].startDateTime.Hour(), 10);
  EXPECT_EQ(events[0].endDateTime.Year(), 1);
  EXPECT_EQ(events[0].minRequiredLevel, 7);
  EXPECT_EQ(events[0].eventRewards.size(), 2);
  EXPECT_EQ(events[0].eventRewards[0].rewardGems, INT_MAX);
  EXPECT_FALSE(events[1]);

  for (const std::string& text :
       {std::string("<html>"), std::string(R"({"Data": [1]})"), std::string(200000, '[')}) {
    EXPECT_THAT(ParseEvents(text), testing::IsEmpty());
  }
}

class EventSchedule : public LiveOpsTest {
 protected:
  struct Window {
    std::string_view name;
    double fromHours;
    double toHours;
    int level = 1;
  };

  static DynamicEvents& Events() { return *DynamicEvents::instance; }

  static void StartWith(const std::vector<Window>& windows) {
    std::vector<std::string> members;
    members.reserve(windows.size());
    for (const Window& window : windows) {
      // The number is taken before the push, so the first window becomes EventData1; the Z keeps
      // the local zone from shifting the times.
      members.push_back(fmt::format(
          R"("EventData{}": {{"eventName": "{}", "startDate": "{}Z", "endDate": "{}Z", "minLevelRequired": {}}})",
          members.size() + 1, window.name, Utc(4).AddHours(window.fromHours).ToString(),
          Utc(4).AddHours(window.toHours).ToString(), window.level));
    }
    const std::string json = R"({"Data": {)" + Strings::Join(members, ",") + "}}";
    ContentServer::AddRoute(std::string("/") + DynamicEvents::kDataPath,
                            [json](const auto&) { return ContentServer::Reply{json}; });
    SkipCalendar();
    ComeBackAt(Utc(4));
    Player::RunSeconds(0.5);
  }
};

TEST_F(EventSchedule, PicksTheRunningEventOrElseTheNearOne) {
  struct Case {
    std::vector<Window> windows;
    std::string current;
    std::string nearby;
  };
  // In the second row A is barred because it needs level 23 and the player has 22. In the third,
  // Done is finished, and the running A does not take its place. In the fourth, hearts bought for
  // good rule out both double-heart events, and C is not offered instead.
  const Case cases[] = {
      {{{"A", -1, 1}, {"B", -2, 2}, {"C", 5, 9}}, "B", ""},
      {{{"A", -1, 1, 23}, {"B", 71, 99}, {"C", 72.1, 99}}, "", "B"},
      {{{"A", -1, 1}, {"Done", -3, 1}, {"C", 5, 9}}, "", "C"},
      {{{EventNames::kDoubleHearts, -1, 1}, {EventNames::kDoubleHearts, 2, 3}, {"C", 5, 9}}, "", ""},
  };
  // Done starts three hours before 09:00, and its start time forms the key of its finished mark.
  Prefs::SetInt("2027-01-04T06:00:00EventComplete", 1);
  GameConstants::HeartForeverPurchased = 1;
  for (const auto& [windows, current, nearby] : cases) {
    StartWith(windows);
    EXPECT_EQ(Events().currentEvent.eventName, current);
    EXPECT_EQ(Events().nearbyEvent.eventName, nearby);
  }
}

TEST_F(EventSchedule, ANearEventStartsHalvesTheWaitForLivesAndEnds) {
  // In seconds the window is 3.6 to 10.8, so the 5 seconds below pass its start and the further 7
  // its end.
  StartWith({{EventNames::kDoubleHearts, 0.001, 0.003}});
  EXPECT_EQ(Events().GetNearbyEventTime()->Seconds(), 3);
  Player::RunSeconds(5);
  Events().GetNearbyEventTime();
  ASSERT_TRUE(DynamicEvents::IsRunning(EventNames::kDoubleHearts));
  Events().AcceptEvent();
  EXPECT_EQ(EnergyManager::Instance->energyUpdateTimeInMinutes, 15);

  Player::RunSeconds(7);
  Events().GetRemainingTime();
  EXPECT_FALSE(DynamicEvents::IsRunning());
  EXPECT_EQ(EnergyManager::Instance->energyUpdateTimeInMinutes, 30);
}

TEST_F(EventSchedule, UnlimitedLivesShowTheirWholeLengthAndOutlastARestart) {
  StartWith({});
  Events().StartUnlimitedLives(26);
  ComeBackAt(Utc(4, 10));
  EXPECT_THAT(Events().GetTimeRemainingUnlimitedLives(), testing::StartsWith("25:00"));
  ComeBackAt(Utc(6));
  EXPECT_EQ(GameConstants::HeartForeverTemporary, 0);
}

TEST_F(EventSchedule, TheMainLevelComesBackAfterAnEventLevelOrAKill) {
  GameConstants::Level = 9;
  StartWith({});
  for (const bool killed : {false, true}) {
    EventsManager::instance->StartEventLevel(10);
    Await("LevelSelectedPopup");
    EXPECT_EQ(GameConstants::Level, 10);
    killed ? ComeBackAt(Utc(4, 10)) : Player::Tap("ExitBeforeStarting");
    Await("HudBar");
    // StartEventLevel puts 10 into Level, so 9 must come back both on leaving the popup and on the
    // next launch.
    EXPECT_EQ(GameConstants::Level, 9);
    Player::RunSeconds(2);
  }
}

}  // namespace
}  // namespace nestwell
