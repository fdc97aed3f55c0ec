#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/saves/persisted.h"
#include "platform/time/date_time.h"

namespace nestwell {

class Schema;

/// One deal of a chain: its definition, from the scene, and its progress, stored under keys that begin with
/// its name. Each list of keys pairs with the deal's two offers.
struct DealsInfo {
  std::string dealName;
  /// Only these come round again.
  bool is50PercentDeal = false;
  int dealStartLaunchCount = 0;
  int durationDays = 0, durationHours = 0, durationMin = 0, durationSeconds = 0;
  /// For the designer's notes; the chain and the event window decide when a deal runs.
  std::string startDate, endDate;
  int coolDownDays = 0, coolDownHours = 0, coolDownMin = 0, coolDownSeconds = 0;
  /// An offer whose key holds 1 is hidden, and a deal with no offer left is skipped.
  std::vector<std::string> conditionForSkippingThisDeal;
  /// An offer whose key holds 1 is left out of later loops.
  std::vector<std::string> conditionForSkippingThisDealOnLoop;

  /// Local time, as `DateTime::ToString` writes it; empty until it starts.
  PersistedAt<std::string> dealStartTime() const { return PersistedAt<std::string>(dealName + "startTime"); }
  PersistedAt<int> dealLaunchCount() const { return PersistedAt<int>(dealName + "launch"); }
  PersistedAt<bool> dealExpired() const { return PersistedAt<bool>(dealName + "expired"); }
  PersistedAt<bool> coolDownExpired() const { return PersistedAt<bool>(dealName + "cooldownExpired"); }

  /// None until it starts, and for a stored time that cannot be read or lies ahead of now.
  std::optional<DateTime> StartedAt() const;
  TimeSpan Duration() const;
  TimeSpan CoolDown() const;
  bool IsRunning() const { return StartedAt() && !dealExpired(); }

  bool HasSkipKey(std::size_t offer) const;
  bool HasLoopKey(std::size_t offer) const;
  bool IsSkipped() const;
  bool IsDoneForLoops() const { return HasLoopKey(0) && HasLoopKey(1); }

  /// Marks it as started at that moment, expired and cooled down.
  void Finish(DateTime started) const;
  void Rearm() const;

  void Describe(Schema& schema);
};

}  // namespace nestwell
