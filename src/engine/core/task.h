#pragma once

#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace nestwell {

/// What a task is waiting for. Made by the functions below and passed to `co_await`.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// Resumes after the frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Game time, rounded up to whole frames, and at least one.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Asks at once and then every frame; does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait While(std::function<bool()> condition);

/// A routine that spans frames, written as a coroutine. It does nothing until it is given to
/// `Component::StartTask` or a `TaskStepper`, or is awaited by another task, which then runs it in its place.
/// Take arguments by value, and never make a lambda that captures a coroutine.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    /// Hands control back to the task that awaited this one.
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
        return finished.promise().caller;
      }
    };

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    /// `co_yield value` gives the value to the stepper and waits a frame.
    Wait yield_value(std::any value);
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  /// A task with nothing to do.
  Task() = default;
  Task(Task&& other) noexcept : body_(std::exchange(other.body_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(body_, other.body_);
    return *this;
  }
  ~Task() {
    if (body_) body_.destroy();
  }

  bool await_ready() const { return !body_ || body_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    body_.promise().caller = caller;
    return body_;
  }
  void await_resume() const {
    if (body_ && body_.promise().failure) std::rethrow_exception(body_.promise().failure);
  }

 private:
  friend class TaskStepper;
  explicit Task(std::coroutine_handle<promise_type> body) : body_(body) {}

  std::coroutine_handle<promise_type> body_;
};

/// Runs a task by hand, a step at a time, and receives what it (or a task it awaits) yields.
/// Destroying the stepper abandons the task where it stands.
class TaskStepper {
 public:
  explicit TaskStepper(Task task) : task_(std::move(task)), waiting_(task_.body_) {}
  TaskStepper(const TaskStepper&) = delete;
  TaskStepper& operator=(const TaskStepper&) = delete;

  /// Runs the task to its next wait, unless its present one is not over. False once it has ended.
  /// What the task throws comes out here.
  bool Step();

  bool IsDone() const { return task_.await_ready(); }

  /// Real seconds until its wait for time is over; none for a wait for a frame or a condition, which only
  /// asking on each frame tells.
  std::optional<double> SecondsToWaitOver() const;

  /// What the latest step yielded, if it was a `T`.
  template <class T>
  std::optional<T> Yielded() const {
    const T* value = std::any_cast<T>(&yielded_);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

 private:
  friend struct Wait;
  friend struct Task::promise_type;
  friend class Scheduler;

  bool IsWaitOver() const;

  Task task_;
  std::coroutine_handle<> waiting_;
  const Wait* wait_ = nullptr;  // lives in the waiting coroutine
  double deadline_ = 0;
  std::int64_t frame_ = -1;  // of the latest step
  std::any yielded_;
};

struct RunningTask;

/// Names a started task, to stop it or await its end. It may outlive the task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A task that stops itself still runs on to its next wait.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<RunningTask> task_;
};

}  // namespace nestwell
