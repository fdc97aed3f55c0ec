#pragma once

#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "economy/rewards.h"
#include "platform/time/date_time.h"
#include "support/room_test.h"

namespace nestwell {

/// A player who has reached quests and knows of them, on Monday 2027-01-04 at 09:00 UTC.
class LiveOpsTest : public RoomTest {
 protected:
  /// Amounts by kind; minutes for the unlimited kinds.
  using Goods = std::map<ERewardType, int>;

  void SetUp() override;
  void TearDown() override;

  /// Closes the game, sets both clocks, and starts again in the room.
  static void ComeBackAt(DateTime utc);
  static DateTime Utc(int day_of_january, int hour = 9, int minute = 0, int second = 0);

  /// Waits until the calendar has had its say and quests can complete.
  static void AwaitQuietRoom();
  static void Await(std::string_view name);
  /// Taps a button that plays an ad, and watches it.
  static void WatchAd(std::string_view button);
  static void ClaimCalendarDay();

  static Goods Holdings();
  /// What the icons and amounts below that node promise, read as a player would.
  static Goods ShownIn(std::string_view node);
  /// Taps the button, and gives the changes that makes to the holdings.
  static Goods GainsFrom(std::string_view button);
  static Goods Since(const Goods& before);
};

}  // namespace nestwell
