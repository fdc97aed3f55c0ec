#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

class DateTimeHandler;

/// The game's lives. One comes back every period, by the device's clock as the game has lived it
/// (`LivedClock`), also while the game is closed; they can be unlimited for a time or bought for good. Their
/// moments are kept in UTC: neither a change of zone nor a clock turned back and forth moves a life, and the
/// next is never more than a period away. Callers decide when one is lost.
class EnergyManager : public Component {
 public:
  static inline Ref<EnergyManager> Instance;

  Ref<DateTimeHandler> storage;
  /// As last read or written.
  int energyCount = 0;
  int maxEnergyCount = 5;
  int energyUpdateTimeInMinutes = 30;

  /// The stored count. Both also set `energyCount`.
  int MyEnergyCount();
  void SetMyEnergyCount(int count);
  int MaxEnergyCount() const { return maxEnergyCount; }
  Ref<DateTimeHandler> Storage() const { return storage; }

  void LoseEnergy();
  /// A life arrives by the timer, which then runs on for the next.
  void GainEnergy();
  /// A life from elsewhere; the timer is left alone.
  void AddEnergy();

  /// Fills the lives and makes them unlimited until `end` (UTC), plus what is left of a running period.
  void ActivateInfiniteLife(DateTime end);
  bool InfiniteLifeActive() const;
  /// Lives for good.
  void BuyButton();
  bool IsPurchased() const;

  /// The time to the next life, or to the end of unlimited lives: "29:59", "26:00:00".
  const std::string& DifferenceTime() const { return differenceTime; }
  TimeSpan TimeLeft() const { return difference; }
  int timeRemaingMin() const { return difference.Minutes(); }
  int timeRemaingSec() const { return difference.Seconds(); }
  /// The gems for the next life, wherever it is sold: so many for each minute, started, until it comes by
  /// itself, so that it never costs more than a whole period's minutes and falls as the life nears.
  int LifePrice() const;
  /// Seconds until the lives are full.
  std::int64_t NotificationDuration() const;
  /// Brings the next life forward to at most this many minutes.
  void ClampTimer(int maxTimer);
  void EnableTimer() { timerActive = true; }
  void DisableTimer() { timerActive = false; }
  void UpdateTimerData();

  /// Deletes every preference.
  void ResetPlayerPrefs();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;

  void Reload();
  void ScheduleNextLife(DateTime time);
  TimeSpan RefillPeriod() const;

  std::string differenceTime;
  DateTime currentSystemDateTime;
  DateTime energyUpdateSystemDateTime;
  DateTime infiniteDateTime;
  TimeSpan difference;
  bool timerActive = false;
  bool deviceActive = true;
};

}  // namespace nestwell
