#include "engine/core/task.h"

#include "engine/core/time.h"

namespace nestwell {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;

/// The stepper whose task is running.
TaskStepper* current = nullptr;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  current->waiting_ = waiting;
  current->wait_ = this;
  current->deadline_ = (kind == Kind::RealTime ? Time::Real() : Time::Now()) + seconds - kTimeTolerance;
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Task::promise_type::yield_value(std::any value) {
  current->yielded_ = std::move(value);
  return NextFrame();
}

bool TaskStepper::IsWaitOver() const {
  if (wait_ == nullptr) return true;
  switch (wait_->kind) {
    case Wait::Kind::Frame:
    case Wait::Kind::EndOfFrame: return true;
    case Wait::Kind::GameTime: return Time::Now() >= deadline_;
    case Wait::Kind::RealTime: return Time::Real() >= deadline_;
    case Wait::Kind::Condition: return wait_->condition();
  }
  return true;
}

std::optional<double> TaskStepper::SecondsToWaitOver() const {
  if (wait_ == nullptr) return 0;
  switch (wait_->kind) {
    case Wait::Kind::GameTime: return Time::RealSecondsTo(deadline_);
    case Wait::Kind::RealTime: return deadline_ - Time::Real();
    // A task that moves something from frame to frame shows as a changing screen; one that only asks
    // something on each frame is as much a question as a condition.
    case Wait::Kind::Frame:
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::Condition: return std::nullopt;
  }
  return std::nullopt;
}

bool TaskStepper::Step() {
  yielded_.reset();
  if (IsDone()) return false;
  if (!IsWaitOver()) return true;

  wait_ = nullptr;
  frame_ = Time::Frame();
  TaskStepper* const outer = std::exchange(current, this);
  waiting_.resume();
  current = outer;

  task_.await_resume();
  return !IsDone();
}

}  // namespace nestwell
