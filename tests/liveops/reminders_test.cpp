/*
 * Checks which reminders the game hands to the device as it loses focus, and that it withdraws
 * them on return. Each test brings the game to a state, drops the focus and reads the schedule, so
 * focus has to be regained before the next round. Waits turns the schedule into whole hours by id.
 */
#include "economy/lives/energy_manager.h"
#include "engine/engine.h"
#include "liveops/liveops_test.h"
#include "platform/device/local_notifications.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Reminders : public LiveOpsTest {
 protected:
  /// Hours until each, by id.
  static std::map<int, long> Waits() {
    // Rounding to the nearest hour hides the few frames that pass between scheduling and reading.
    std::map<int, long> waits;
    for (const auto& each : LocalNotifications::Scheduled())
      waits[each.id] = std::lround((each.fireTime - Clock::Now()).TotalHours());
    return waits;
  }

  static void Focus(bool focused) {
    Engine::SetFocus(focused);
    Player::RunFrames();
  }
};

TEST_F(Reminders, AreScheduledOnLeavingAndCancelledOnReturnOrByTheSwitch) {
  Clock::SetZone(TimeSpan::FromHours(-5));
  Enter();
  ClaimCalendarDay();
  Focus(false);
  EXPECT_THAT(Waits(), ElementsAre(Pair(22, 24), Pair(23, 72), Pair(24, 24), Pair(25, 8)));
  Focus(true);
  EXPECT_THAT(Waits(), testing::IsEmpty());

  // A life takes 30 minutes to return, so two lost lives put reminder 21 an hour ahead.
  EnergyManager::Instance->LoseEnergy();
  EnergyManager::Instance->LoseEnergy();
  Focus(false);
  EXPECT_EQ(Waits()[21], 1);
  Clock::Advance(TimeSpan::FromHours(2));
  Player::RunFrames();
  EXPECT_THAT(Journal::Read("notifications").back(),
              testing::AllOf(testing::HasSubstr("show"), testing::HasSubstr("Lives refilled!")));

  Focus(true);
  GameConstants::Notification = false;
  Focus(false);
  EXPECT_THAT(Waits(), testing::IsEmpty());
  Focus(true);
}

TEST_F(Reminders, TakeTheNextTextOnlyAfterOneWasDue) {
  SkipCalendar();
  std::vector<bool> is_first_text;
  // By the evening of the 4th nothing was due, so the text stays. By the 6th one was, which brings
  // the next text, and by the 8th the first returns.
  for (const DateTime moment : {Utc(4), Utc(4, 20), Utc(6), Utc(8)}) {
    ComeBackAt(moment);
    Focus(false);
    is_first_text.push_back(LocalNotifications::Scheduled().at(0).text.starts_with("Lots of rooms"));
    Focus(true);
  }
  EXPECT_THAT(is_first_text, ElementsAre(true, true, false, true));
}

TEST_F(Reminders, TheOneThatOpenedTheGameIsReported) {
  // Must come before Launch, which is when the game learns what opened it. Id 23 is the one due
  // after 72 hours.
  ASSERT_FALSE(Settings::Override(R"({"notifications": {"opened_by": 23}})"));
  Launch();
  EXPECT_EQ(Reports("tap01"), 1);
  EXPECT_EQ(Reports("72hourtap01"), 1);
}

}  // namespace
}  // namespace nestwell
