/*
 * Checks calendar arithmetic, parsing, countdown texts and the virtual clock against worked dates.
 * The local zone is shared by the whole process, so a test whose result depends on it sets it
 * first, through Clock or through the TZ variable.
 */
#include "platform/time/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndStopsAtTheCalendarsEnds) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // 30 + 45 seconds carry past midnight into 29 February, which is day 31 + 29 = 60.
  const DateTime leap_day = DateTime(2024, 2, 28, 23, 59, 30).AddSeconds(45);
  EXPECT_EQ(leap_day.ToString(), "2024-02-29T00:00:15");
  EXPECT_EQ(leap_day.DayOfYear(), 60);
  EXPECT_EQ(leap_day.DayOfWeek(), Weekday::Thursday);
  EXPECT_EQ(leap_day.AddDays(1e300).ToString(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(leap_day.AddDays(-1e300).ToString(), "0001-01-01T00:00:00");

  Clock::SetZone(TimeSpan::FromHours(2));
  // Two hours before the first moment of year one cannot be expressed, so the result stays at that
  // moment.
  EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

TEST(DateTime, SpansKeepTheirSignInEveryComponent) {
  const TimeSpan span = DateTime(2027, 1, 1) - DateTime(2027, 1, 3, 4, 5, 6);
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()),
            std::tuple(-2, -4, -5, -6));
}

TEST(DateTime, ZonedTextBecomesLocalAndZonelessTextIsUnshifted) {
  // With a local zone of -5, 09:00 at +05:30 is 03:30 UTC and so 22:30 the day before. Fractions
  // keep seven digits, one tick being 100 nanoseconds, and the rest is cut off.
  Clock::SetZone(TimeSpan::FromHours(-5));
  const std::pair<const char*, const char*> cases[] = {
      {"2027-01-04", "2027-01-04T00:00:00"},
      {" 2027-01-04 09:30\n", "2027-01-04T09:30:00"},
      {"2027-01-04T09:30:15.0000012", "2027-01-04T09:30:15.0000012"},
      {"2027-01-04T02:00:00Z", "2027-01-03T21:00:00"},
      {"2027-01-04T09:00:00.123456789+05:30", "2027-01-03T22:30:00.1234567"},
      {"2027-01-04T09:00-0800", "2027-01-04T12:00:00"},
      {"Mon, 04 Jan 2027 09:00:00 GMT", "2027-01-04T04:00:00"},
  };
  for (const auto& [text, expected] : cases) {
    // A text that fails to parse shows up as year one in the comparison, under its own name.
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), expected) << text;
  }
  EXPECT_EQ(DateTime::ParseUtc("2027-12-05T23:00:00-02:00")->ToRfc1123(), "Mon, 06 Dec 2027 01:00:00 GMT");
}

TEST(DateTime, RefusesTextThatNamesNoMoment) {
  for (const char* text :
       {"", "soon", "2027-02-29", "0000-01-01", "2027-1-4", "2027-01-04T", "2027-01-04T24:00",
        "2027-01-04T09:00:00Zx", "2027-01-04T09:00+25:00", "Mon, 04 Foo 2027 09:00:00 GMT"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, FollowsTheMachinesZoneAcrossSummerTime) {
  setenv("TZ", "America/New_York", 1);
  // The C library takes up a changed TZ for certain only after this call.
  tzset();
  // Clocks jump from 2:00 to 3:00 that night: 6:30 UTC is still 1:30, and 7:30 UTC is already
  // 3:30.
  for (const auto& [utc_hour, local_hour] : {std::pair(6, 1), std::pair(7, 3), std::pair(12, 8)}) {
    const DateTime utc(2027, 3, 14, utc_hour, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime().Hour(), local_hour);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  }
}

TEST(Countdown, TheLargestUnitTakesAllAboveIt) {
  // This is 49:01:05.9, and the fraction is dropped. Without hours in the pattern the minutes take
  // them in: 49 * 60 + 1 = 2941.
  const TimeSpan left = TimeSpan::FromHours(49) + TimeSpan::FromSeconds(65.9);
  EXPECT_EQ(FormatCountdown(left), "49:01:05");
  EXPECT_EQ(FormatCountdown(left, "{d}d {h}h"), "2d 1h");
  EXPECT_EQ(FormatCountdown(left, "{mm}:{ss}"), "2941:05");
  EXPECT_EQ(FormatCountdown(-left), "00:00:00");
}

TEST(Clock, VirtualTimeMovesWithFramesAndTheDeviceCanBeSetApart) {
  ASSERT_FALSE(Platform::Start({.virtualClock = true, .savesInMemory = true}));
  Clock::SetZone(TimeSpan::FromHours(9));
  Clock::Set(DateTime(2030, 5, 1, 20, 0, 0, DateTimeKind::Utc));
  // 20:00 UTC is 05:00 on 2 May at +9, and three days more make it 5 May. The frame adds two
  // seconds to both clocks, but the server's keeps its own date.
  Clock::SetDevice(Clock::Now().AddDays(3));
  Platform::BeginFrame(2);
  Platform::EndFrame();
  EXPECT_EQ(Clock::Now().ToString(), "2030-05-05T05:00:02");
  EXPECT_EQ(Clock::ServerUtcNow().ToString(), "2030-05-01T20:00:02");
}

}  // namespace
}  // namespace nestwell
