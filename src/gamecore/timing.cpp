/*
 * Limits how often something may happen, waits until a condition has held for a while, and logs
 * how long a scope took. The access timer and the scope timer read the UTC clock, whereas the wait
 * uses the engine's `Time`.
 */
#include "gamecore/timing.h"

#include <cmath>

#include "engine/core/time.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace nestwell::inline Quorvin::inline GameCore {

DelayedAccess::DelayedAccess(float delay, bool fromThisMoment)
    : timeSpan(TimeSpan::FromSeconds(std::nearbyint(delay * 1000.0) / 1000)) {
  if (fromThisMoment) ResetTimer();
}

// A granted call starts the next delay itself, counted from that call; a refused one changes
// nothing.
bool DelayedAccess::GetAccess() {
  if (Clock::UtcNow() < nextTime) return false;
  ResetTimer();
  return true;
}

void DelayedAccess::ResetTimer() { nextTime = Clock::UtcNow() + timeSpan; }

bool WaitWithDelay::keepWaiting() {
  if (!predicate()) {
    // One false result discards the time gathered so far, so the condition must hold without a
    // break for the whole delay.
    lastTrue.reset();
    return true;
  }
  if (!lastTrue) lastTrue = Time::Now();
  return *lastTrue + delay >= Time::Now();
}

Wait WaitWithDelay::operator co_await() const {
  // The coroutine waits on a copy, so this object's `lastTrue` is not touched.
  return Until([wait = *this]() mutable { return !wait.keepWaiting(); });
}

ExecutionTimer::ExecutionTimer(std::string name) : title(std::move(name)), start(Clock::UtcNow()) {}

ExecutionTimer::~ExecutionTimer() {
  if (checkpoints.empty()) {
    Log::Info("{}: {} ms.", title, Elapsed());
    return;
  }
  std::string report = fmt::format("{}:\nTotal: {} ms.", title, Elapsed());
  double previous = 0;
  for (const auto& [elapsed, name] : checkpoints) {
    // Shows the time since the previous checkpoint: marks at 5 and 12 ms print 5 and 7.
    report += fmt::format("\n{}: {} ms.", name, elapsed - std::exchange(previous, elapsed));
  }
  Log::Info("{}", report);
}

void ExecutionTimer::Flash(std::string name) {
  if (name.empty()) name = fmt::format("Checkpoint{}", checkpoints.size());
  checkpoints.emplace_back(Elapsed(), std::move(name));
}

double ExecutionTimer::Elapsed() const { return (Clock::UtcNow() - start).TotalSeconds() * 1000; }

}  // namespace nestwell::inline Quorvin::inline GameCore
