#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "liveops/gifts/reward_kind.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// The events that have a behaviour and a screen. Any other name is only scheduled.
namespace EventNames {

constexpr std::string_view kDoubleHearts = "2X Heart Event";
constexpr std::string_view kGiftBox = "Gift Box Event";
constexpr std::string_view kStackCards = "Stack Cards Event";
constexpr std::string_view kBirthday = "Happy Birthday Event";

}  // namespace EventNames

/// One of the things that a step pays.
struct EventPrize {
  static constexpr int kMinutesPerHour = 60;

  RewardKind kind = RewardKind::GEMS;
  /// Of unlimited lives, the minutes.
  int amount = 0;

  int Hours() const { return amount / kMinutesPerHour; }
};

/// What an event pays when a number of its levels have been won.
struct AllRewards {
  int rewardAtLevel = 0;
  int rewardGems = 0;
  int rewardCoins = 0;
  int rewardBoosterGloves = 0;
  int rewardBoosterHammer = 0;  ///< tornadoes
  int rewardBoosterFirework = 0;
  int rewardLives = 0;  ///< in the data, but never paid
  bool is2XLivesEvent = false;
  int unlimitedLivesTime = 0;  ///< hours

  /// Those of its amounts that are above 0.
  std::vector<EventPrize> Prizes() const;
};

/// One timed event. The one without a name stands for none.
struct EventData {
  std::string eventName;
  int minRequiredLevel = 0;
  bool status = false;
  // In UTC.
  DateTime startDateTime;
  DateTime endDateTime;
  std::vector<AllRewards> eventRewards;

  explicit operator bool() const { return !eventName.empty(); }
  /// A key of this event's saved progress; its start tells it from every other.
  std::string Key(std::string_view suffix = "") const { return startDateTime.ToString().append(suffix); }
};

/// Reads the server's list of events. What is missing reads as empty or zero, and a text that is not such a
/// list as no events.
std::vector<EventData> ParseEvents(std::string_view json);

}  // namespace nestwell
