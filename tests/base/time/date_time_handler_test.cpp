/*
 * Checks how DateTimeHandler keeps a moment in the preferences as separate numbers under a key,
 * and reads it back in UTC whatever the zone. Some tests write those numbers directly, to imitate
 * an old or impossible save.
 */
#include "base/time/date_time_handler.h"

#include <gtest/gtest.h>

#include "platform/saves/prefs.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

TEST(DateTimeHandler, KeepsAMomentToTheSecondInUtc) {
  DateTimeHandler storage;
  // The fraction is cut off, not rounded: 9.75 seconds come back as 9.
  storage.SetDateTimeData("energy", DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddSeconds(0.75));
  EXPECT_EQ(Prefs::GetInt("energydateTime.Month"), 3);
  EXPECT_EQ(storage.kestDataTime, DateTime());

  Clock::SetZone(TimeSpan::FromHours(-5));
  const DateTime read = storage.GetDateTimeData("energy");
  EXPECT_EQ(read.ToString(), "2024-03-05T14:07:09");
  EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(storage.GetDateTimeData("other"), DateTime());
  Clock::SetZone(TimeSpan());
}

TEST(DateTimeHandler, ReadsAMomentThatAnOlderVersionKeptInLocalTimeOnceAndWritesItInUtc) {
  Clock::SetZone(TimeSpan::FromHours(3));
  // These parts lack a mark of UTC and are taken as local: 9:20 at +3 becomes 6:20, with the
  // absent seconds read as 0.
  for (const auto& [part, value] :
       {std::pair{"Year", 2027}, {"Month", 1}, {"Day", 4}, {"Hour", 9}, {"Minute", 20}})
    Prefs::SetInt(std::string("energydateTime.") + part, value);
  DateTimeHandler storage;
  EXPECT_EQ(storage.GetDateTimeData("energy"), DateTime(2027, 1, 4, 6, 20, 0));
  // The first read has rewritten the parts in UTC; converting them again in this zone would turn
  // 6:20 into 14:20.
  Clock::SetZone(TimeSpan::FromHours(-8));
  EXPECT_EQ(storage.GetDateTimeData("energy"), DateTime(2027, 1, 4, 6, 20, 0));
  EXPECT_EQ(Prefs::GetInt("energydateTime.Hour"), 6);
  Clock::SetZone(TimeSpan());
}

TEST(DateTimeHandler, AnImpossibleDateReadsAsNeverStored) {
  DateTimeHandler storage;
  storage.SetDateTimeData("gift", DateTime(2027, 2, 10));
  // The parts are plausible one by one, but 31 February is no date.
  Prefs::SetInt("giftdateTime.Day", 31);
  EXPECT_EQ(storage.GetDateTimeData("gift"), DateTime());
}

}  // namespace
}  // namespace nestwell
