/*
 * Pins down small rules of GameConstants: how story progress is keyed, when the seasonal event is
 * on, how numbers fall into ranges and when a device counts as special. Clock, settings and screen
 * size are set by the tests, which probe the thresholds from both sides.
 */
#include "base/saves/game_constants.h"

#include <gtest/gtest.h>

#include "base/saves/kest_player_prefs.h"
#include "engine/view/screen.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

TEST(GameConstants, AllWaysIntoTheStoreShareOneSpaceOfKeys) {
  // The room stored as current decides which story is marked: Story3 becomes complete although the
  // call names Story7. Story2 and Story5 are file arguments, and they do not keep keys apart.
  KestPlayerPrefs::SetStringToFile("currentStoryRoom", "Story3", "Story2");
  GameConstants::SetStoryToComplete("Story7");
  EXPECT_TRUE(GameConstants::IsStoryCompleted("Story3"));
  EXPECT_FALSE(GameConstants::IsStoryCompleted("Story7"));
  EXPECT_EQ(KestPlayerPrefs::GetIntFromFile("Story3Completed", "Story5", -1), 1);
}

TEST(GameConstants, TheSeasonFollowsTheDevicesLocalDate) {
  Clock::UseVirtual();
  Clock::SetZone(TimeSpan::FromHours(-8));
  // The first event spans New Year, from 22 December 2018 to the end of 25 January 2019. The rest
  // of 2019 gives 2, and 2020 falls back to 0.
  const std::pair<const char*, int> cases[] = {
      {"2018-12-21 23:59", 0}, {"2018-12-22", 1},       {"2019-01-25 23:59", 1},
      {"2019-01-26", 2},       {"2019-12-31 23:59", 2}, {"2020-01-01", 0},
  };
  for (const auto& [date, season] : cases) {
    Clock::Set(DateTime::Parse(date).value());
    EXPECT_EQ(GameConstants::isChristmasEventOn(), season) << date;
  }
}

TEST(GameConstants, BlocksAreCountedFromOne) {
  EXPECT_EQ(GameConstants::GetFolderFromLevel(100), std::pair(1, 100));
  EXPECT_EQ(GameConstants::GetFolderFromLevel(101), std::pair(101, 200));
  // A level far below zero still lands in the block just under 1.
  EXPECT_EQ(GameConstants::GetFolderFromLevel(-500), std::pair(-99, 0));
  EXPECT_EQ(GameConstants::GetRangeForNumber3(6), "4-6");
  EXPECT_EQ(GameConstants::GetRangeForNumber5(6), "6-10");
  EXPECT_EQ(GameConstants::GetRangeForNumber10(20), "11-20");
  // The width changes at 1000: 999 sits in a block of 50, while 1000 closes a block of a thousand.
  const std::pair<int, const char*> large[] = {
      {0, "0"}, {999, "951-1000"}, {1000, "1-1000"}, {9999, "9001-10000"}, {10000, "10000+"}};
  for (const auto& [number, label] : large) EXPECT_EQ(GameConstants::GetRangeForNumberLarge(number), label);
}

TEST(GameConstants, ADeviceOnTheThresholdIsNotSpecial) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"memory_mb": 2400}})"));
  EXPECT_FALSE(GameConstants::isLowEndDevice());
  ASSERT_FALSE(Settings::Override(R"({"device": {"memory_mb": 2399}})"));
  EXPECT_TRUE(GameConstants::isLowEndDevice());

  // 1800 by 1000 is a ratio of exactly 1.8, which is not yet ultra-wide.
  Screen::SetSize(1800, 1000);
  EXPECT_FALSE(GameConstants::isUltraWideDevice());
  Screen::SetSize(1801, 1000);
  EXPECT_TRUE(GameConstants::isUltraWideDevice());
}

}  // namespace
}  // namespace nestwell
