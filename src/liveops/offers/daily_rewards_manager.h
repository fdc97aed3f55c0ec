#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// The three offers of the deals screen: one for gems, one free and one for an ad. It draws them anew every
/// eight hours of the server's time and remembers which were taken; the screen pays them.
class DailyRewardsManager : public Component {
 public:
  /// The gifts of the offer for an ad, in the order of its options.
  enum class allDailyRewards { none, gems_10, gems_15, gems_20, gems_25, gems_30, premiumChest };

  /// Slots are numbered from 1, and each slot's options from 0.
  static constexpr int kSlots = 3;
  static constexpr int kOptions = 6;

  /// A roll's option is the number of thresholds below it.
  using Thresholds = std::array<int, kOptions>;
  static constexpr Thresholds probabilityOfReward1{16, 34, 48, 66, 82, 100};
  static constexpr Thresholds probabilityOfReward2{6, 50, 94, 95, 98, 100};
  static constexpr Thresholds probabilityOfReward3{16, 34, 48, 66, 82, 100};

  static constexpr Persisted<int> CurrentReward1Index{"CurrentReward1Index"};
  static constexpr Persisted<int> CurrentReward2Index{"CurrentReward2Index"};
  static constexpr Persisted<int> CurrentReward3Index{"CurrentReward3Index"};
  // The end of the period in which each slot was last taken.
  static constexpr Persisted<std::string> reward1ClaimedLast{"reward1"};
  static constexpr Persisted<std::string> reward2ClaimedLast{"reward2"};
  static constexpr Persisted<std::string> reward3ClaimedLast{"reward3"};
  static constexpr Persisted<bool> HasNewRewardSystem{"hasNewRewardSytem01"};
  static constexpr Persisted<std::string> nextRefreshTimeSaved{"nextRefreshTimeSaved"};
  static constexpr Persisted<std::string> nextRefreshDateTimeString{"nextRefreshDateTimeString"};
  static constexpr Persisted<std::string> lastOpenedDateTime{"lastOpenedDateTime"};

  static inline Ref<DailyRewardsManager> instance;

  /// Takes the device's time instead, though the network must still answer.
  bool useLocalTime = false;
  /// For testing: a period lasts two minutes.
  bool twoMinutesTimer = false;

  bool receivedTimeFromInternet = false;
  /// In UTC, as is the end of the period.
  DateTime currentInternetTime;
  DateTime nextRefreshTime;
  /// Zero until there is a time.
  TimeSpan timeToRefreshRewards;
  /// Offers were drawn since the player last looked.
  bool newDealsAvailable = false;
  /// What the ad that is playing will pay.
  allDailyRewards currentReward3 = allDailyRewards::none;

  static int OptionFor(const Thresholds& thresholds, int roll);
  /// The slot's option in this period; a stored number that names none reads as the first.
  static int CurrentOption(int slot);
  /// Draws all three options.
  static void GenerateRandomRewardsBasedOnProbability();
  /// For developers. Slots that were taken in this period stay taken.
  void ForceRefreshDeals();

  /// There is a time and a network.
  bool IsOpen() const;
  bool CanClaimReward(int rewardOption) const;
  void ClaimReward(int rewardOption) const;
  void SetLastOpenedTime() const { lastOpenedDateTime = currentDateTimeString; }
  /// "07h:05m:09s"; empty unless open.
  std::string GetTimeRemainingForNextReward() const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override;
  void OnUpdate() override;

  Task GetInternetTime();
  void TryGetTimeDelayed() { StartTask(GetInternetTime()); }
  void SetClock(DateTime now);
  void AddTime();
  void SetUpPeriods();
  void StartPeriod();

  std::string currentDateTimeString;
  /// Real time at the clock's last step.
  double internetTimeReceived = 0;
  bool callOnce = false;
};

}  // namespace nestwell
