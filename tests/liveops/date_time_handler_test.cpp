/*
 * Writes moments through DateTimeHandler under a key and reads them back, checking what survives
 * and what a missing or damaged entry gives.
 */
#include "liveops/date_time_handler.h"

#include <gtest/gtest.h>

#include "platform/saves/prefs.h"

namespace nestwell {
namespace {

TEST(DateTimeHandler, KeepsAMomentToTheSecondWithoutItsZone) {
  DateTimeHandler storage;
  storage.SetDateTimeData("energy", DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddSeconds(0.75));
  EXPECT_EQ(Prefs::GetInt("energydateTime.Month"), 3);
  EXPECT_EQ(storage.kestDataTime, DateTime());

  const DateTime read = storage.GetDateTimeData("energy");
  EXPECT_EQ(read.ToString(), "2024-03-05T14:07:09");
  EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(storage.GetDateTimeData("other"), DateTime());
}

TEST(DateTimeHandler, AnImpossibleDateReadsAsNeverStored) {
  DateTimeHandler storage;
  storage.SetDateTimeData("gift", DateTime(2027, 2, 10));
  // February has no 31st, so changing the stored day alone leaves parts that form no date, and the
  // read falls back to the default value.
  Prefs::SetInt("giftdateTime.Day", 31);
  EXPECT_EQ(storage.GetDateTimeData("gift"), DateTime());
}

}  // namespace
}  // namespace nestwell
