/*
 * Checks how times that may be wrong are bounded: dates parsed from text, moments stored for
 * later, and the time passed between two marks of the machine. Most tests run a table of cases
 * through one function, with the row printed on failure.
 */
#include "platform/time/sane_time.h"

#include <tuple>

#include <gtest/gtest.h>

#include "platform/time/lived_clock.h"

namespace nestwell {
namespace {

TEST(SaneTime, DatesFromOutsideCountOnlyWithinWhatAClockShows) {
  EXPECT_EQ(SaneTime::kEarliest, DateTime(2000, 1, 1));
  EXPECT_EQ(SaneTime::kLatest, DateTime(2200, 1, 1));
  const std::pair<const char*, const char*> cases[] = {
      {"Tue, 05 Jan 2027 09:00:00 GMT", "2027-01-05T09:00:00"},
      {"2027-01-05T11:00:00+02:00", "2027-01-05T09:00:00"},
      {"2000-01-01T00:00:00Z", "2000-01-01T00:00:00"},
      {"2199-12-31T23:59:59Z", "2199-12-31T23:59:59"},
      {"1999-12-31T23:59:59Z", nullptr},
      {"2200-01-01T00:00:00Z", nullptr},
      {"Fri, 31 Dec 9999 23:59:59 GMT", nullptr},
      {"Thu, 01 Jan 1970 00:00:00 GMT", nullptr},
      {"Mon, 01 Jan 0001 00:00:00 GMT", nullptr},
      {"soon", nullptr},
  };
  // The range holds its first second but not its end: the last second of 2199 counts, and the
  // first of 2200 does not. Offsets are taken off, so 11:00+02:00 becomes 09:00.
  for (const auto& [text, expected] : cases) {
    const auto moment = SaneTime::ParseUtc(text);
    EXPECT_EQ(moment ? moment->ToString() : "none", expected ? expected : "none") << text;
  }
}

TEST(SaneTime, AStoredMomentBeyondWhatItsFeatureSchedulesIsNone) {
  const DateTime now(2027, 1, 5, 9, 0, 0);
  const TimeSpan day = TimeSpan::FromDays(1);
  // The furthest moment kept is now plus the horizon plus the leeway, itself included; one second
  // more is dropped. A past moment is kept even at 400 days old.
  const TimeSpan limit = day + SaneTime::kLeeway;
  const struct {
    DateTime stored;
    TimeSpan horizon;
    bool kept;
  } cases[] = {
      {now + day, day, true},
      {now + limit, day, true},
      {now + limit + TimeSpan::FromSeconds(1), day, false},
      {now + SaneTime::kLeeway + TimeSpan::FromSeconds(1), TimeSpan(), false},
      {now - TimeSpan::FromDays(400), day, true},
      {DateTime(), day, true},  // never stored, so already due
      {DateTime(9999, 12, 31), TimeSpan::FromDays(30), false},
      {DateTime(2150, 1, 1), TimeSpan::FromDays(30), false},
  };
  for (const auto& [stored, horizon, kept] : cases) {
    EXPECT_EQ(SaneTime::Scheduled(stored, now, horizon).has_value(), kept) << stored.ToString();
  }
  EXPECT_FALSE(SaneTime::Scheduled(std::optional<DateTime>(), now, day));
}

TEST(LivedClock, TheTimeThatPassedBetweenTwoMarksIsTheMachinesWordWhereItHasOne) {
  const DateTime then_clock(2028, 1, 4, 9, 0, 0, DateTimeKind::Utc);
  const LivedClock::Witness then{"boot-a", TimeSpan::FromHours(2), then_clock};
  const TimeSpan hour = TimeSpan::FromHours(1);
  // Within one boot the uptimes decide, 3 h - 2 h = 1 h, whatever the clock did. Across boots, or
  // with no boot named, the clock's 8 hours count; if it went back, the new boot's uptime of 1
  // hour is what surely passed.
  const struct {
    const char* what;
    LivedClock::Witness now;
    TimeSpan passed;
  } cases[] = {
      {"the clock put right a year back", {"boot-a", TimeSpan::FromHours(3), then_clock.AddDays(-365)}, hour},
      {"the clock turned a day forth", {"boot-a", TimeSpan::FromHours(3), then_clock.AddDays(1)}, hour},
      {"a restart of the machine, the clock going on",
       {"boot-b", hour, then_clock.AddHours(8)},
       TimeSpan::FromHours(8)},
      {"a restart, the clock turned back", {"boot-b", hour, then_clock.AddDays(-1)}, hour},
      {"a machine that does not say", {"", hour, then_clock.AddHours(8)}, TimeSpan::FromHours(8)},
  };
  for (const auto& [what, now, passed] : cases) EXPECT_EQ(LivedClock::Passed(then, now), passed) << what;
  EXPECT_EQ(LivedClock::Passed({}, then), TimeSpan()) << "a mark that an older version wrote";

  // The second mark has an empty boot, which must survive being written as text and read back.
  for (const auto& witness : {then, LivedClock::Witness{"", hour, then_clock}}) {
    const auto read = LivedClock::Witness::FromText(witness.ToText());
    EXPECT_EQ(std::tie(read.boot, read.uptime, read.clock),
              std::tie(witness.boot, witness.uptime, witness.clock));
  }
  // A text that is cut short or has a bad number or date must yield the default clock, not a mark
  // read by half.
  for (const char* text : {"", "boot", "boot 12", "boot twelve 2028-01-04T09:00:00Z", "boot 12 soon"}) {
    EXPECT_EQ(LivedClock::Witness::FromText(text).clock, DateTime()) << text;
  }
}

}  // namespace
}  // namespace nestwell
