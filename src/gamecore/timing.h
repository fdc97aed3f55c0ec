#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "platform/time/date_time.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// Grants access at most once in a span of wall time. Long tasks ask it when to let a frame pass.
class DelayedAccess {
 public:
  /// Unless started `fromThisMoment`, the first request is granted.
  explicit DelayedAccess(float delay, bool fromThisMoment = false);

  bool GetAccess();
  void ResetTimer();
  /// Lets the next request through.
  void Break() { nextTime = {}; }

 private:
  TimeSpan timeSpan;
  DateTime nextTime;
};

/// A wait, for `co_await`, that ends once the predicate has held without a break for more than `delay`
/// seconds of game time.
class WaitWithDelay {
 public:
  WaitWithDelay(std::function<bool()> test, float seconds) : predicate(std::move(test)), delay(seconds) {}

  /// To be asked once a frame.
  bool keepWaiting();
  Wait operator co_await() const;

 private:
  std::function<bool()> predicate;
  float delay;
  std::optional<double> lastTrue;
};

/// Logs how long its scope took, and the stretches between checkpoints.
class ExecutionTimer {
 public:
  explicit ExecutionTimer(std::string name);
  ~ExecutionTimer();
  ExecutionTimer(const ExecutionTimer&) = delete;
  ExecutionTimer& operator=(const ExecutionTimer&) = delete;

  void Flash(std::string name = {});

 private:
  double Elapsed() const;

  std::string title;
  DateTime start;
  std::vector<std::pair<double, std::string>> checkpoints;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
