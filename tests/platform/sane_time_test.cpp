#include "platform/time/sane_time.h"

#include <gtest/gtest.h>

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
  for (const auto& [text, expected] : cases) {
    const auto moment = SaneTime::ParseUtc(text);
    EXPECT_EQ(moment ? moment->ToString() : "none", expected ? expected : "none") << text;
  }
}

TEST(SaneTime, AStoredMomentBeyondWhatItsFeatureSchedulesIsNone) {
  const DateTime now(2027, 1, 5, 9, 0, 0);
  const TimeSpan day = TimeSpan::FromDays(1);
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

}  // namespace
}  // namespace nestwell
