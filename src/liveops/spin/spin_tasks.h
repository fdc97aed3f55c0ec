#pragma once

#include <optional>
#include <string>

#include "base/time/scheduled_task.h"

namespace nestwell {

class CurrentUser;

/// One free spin of the wheel a day, at eight in the morning, local time.
class DailySpinTask : public ScheduledTask {
 public:
  static constexpr int eventHour = 8;

  explicit DailySpinTask(CurrentUser& owner) : ScheduledTask("DailySpin"), user(owner) {}

  /// In local time, for the zone that was in force when it was worked out.
  std::optional<DateTime> nextFreeSpin;
  std::optional<TimeSpan> zone;

  /// The first eight o'clock at or after `time`.
  static DateTime GetNextFreeSpin(DateTime time);
  std::string GetTimer() const;

  using ScheduledTask::Deserialize;
  using ScheduledTask::Serialize;
  Values Serialize() const override;
  void Deserialize(const Values& values) override;

 private:
  std::optional<NextCall> OnStart(DateTime time) override;
  void Step();

  CurrentUser& user;
};

/// One more spin for a watched ad, and then a wait.
class RewardedSpinTask : public ScheduledTask {
 public:
  static constexpr TimeSpan delay = TimeSpan::FromHours(4);

  explicit RewardedSpinTask(CurrentUser& owner) : ScheduledTask("RewardedSpin"), user(owner) {}

  std::optional<DateTime> nextReward;

  /// The clock is known, the wait is over and an ad is ready.
  bool IsAvailable() const;
  /// Shows the ad, if available.
  void Get();
  std::string GetTimer() const;

  using ScheduledTask::Deserialize;
  using ScheduledTask::Serialize;
  Values Serialize() const override;
  void Deserialize(const Values& values) override;

 private:
  std::optional<NextCall> OnStart(DateTime time) override;
  void Reward();
  void Step();

  CurrentUser& user;
};

}  // namespace nestwell
