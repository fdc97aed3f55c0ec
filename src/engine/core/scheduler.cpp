/*
 * Runs delayed work for components: coroutine tasks, resumed frame by frame, and named
 * invocations, called when their time comes. Both lists are walked by index up to the count at the
 * start, so a callback may append to them. Whatever ends is flagged first and erased after the
 * walk, which keeps the indices valid.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace nestwell {

struct RunningTask {
  Ref<Component> owner;
  std::optional<TaskStepper> stepper;
  bool stepping = false;
  bool stopped = false;

  /// A task in mid-step keeps its locals until the step is over.
  void Stop() {
    stopped = true;
    // A task may stop itself or be stopped by what it calls. Destroying the coroutine while it
    // runs would pull its locals from under it, so `Step` calls `Stop` again afterwards.
    if (!stepping) stepper.reset();
  }

  void Step() {
    stepping = true;
    // Stays false if the step throws, so a failed task ends.
    bool goes_on = false;
    owner->Guard("a task", [&] { goes_on = stepper->Step(); });
    stepping = false;
    if (stopped || !goes_on) Stop();
  }
};

namespace {

struct Invocation {
  Ref<Component> owner;
  std::string name;
  double due = 0;
  double period = 0;
  std::function<void()> action;
  bool cancelled = false;

  // An empty name matches all of the component's invocations.
  bool Matches(const Component& component, std::string_view wanted) const {
    return !cancelled && owner.Get() == &component && (wanted.empty() || name == wanted);
  }
};

// Keeps rounding from putting a call off by a frame: one due at 2.0 already runs at 1.999995.
constexpr double kDueTolerance = 1e-5;

// Never destroyed: a task's locals must not be unwound after `main` has returned.
auto& tasks = *new std::vector<std::shared_ptr<RunningTask>>;
// Held by pointer so that an invocation stays in place when its own action adds others and the
// vector grows.
std::vector<std::shared_ptr<Invocation>> invocations;
bool end_of_frame_awaited = false;

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

Wait TaskHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
  const auto running = std::make_shared<RunningTask>();
  running->owner = owner;
  running->stepper.emplace(std::move(task));
  tasks.push_back(running);

  const TaskHandle handle(running);
  std::erase_if(owner.tasks_, [](const TaskHandle& each) { return !each.IsRunning(); });
  // Recorded before the first step, so that a step which stops its owner's tasks reaches this one
  // too.
  owner.tasks_.push_back(handle);
  running->Step();
  end_of_frame_awaited = true;
  return handle;
}

void Scheduler::StopTasksOf(Component& owner) {
  // The list is emptied first, as unwinding a task's locals may run code that changes it.
  for (const TaskHandle& task : std::exchange(owner.tasks_, {})) task.Stop();
}

void Scheduler::Resume(bool end_of_frame) {
  const auto awaits_end_of_frame = [](const RunningTask& task) {
    return !task.stopped && task.stepper->wait_->kind == Wait::Kind::EndOfFrame;
  };
  // Cleared before the loop, not after it, so that a task started during a step can set it again
  // through `Start`.
  end_of_frame_awaited = false;
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    RunningTask& task = *tasks[i];
    if (task.stopped) continue;
    const bool due = end_of_frame ? awaits_end_of_frame(task)
                                  : !awaits_end_of_frame(task) && task.stepper->frame_ != Time::Frame();
    if (due) task.Step();
    end_of_frame_awaited |= awaits_end_of_frame(task);
  }
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::ResumeTasks() { Resume(false); }

void Scheduler::ResumeEndOfFrameTasks() {
  if (end_of_frame_awaited) Resume(true);
}

void Scheduler::Invoke(Component& owner, std::string_view name, double delay, double period,
                       std::function<void()> action) {
  invocations.push_back(std::make_shared<Invocation>(
      Invocation{owner, std::string(name), Time::Now() + delay, period, std::move(action)}));
}

void Scheduler::CancelInvocations(const Component& owner, std::string_view name) {
  for (const auto& invocation : invocations) {
    if (invocation->Matches(owner, name)) invocation->cancelled = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) {
  return std::any_of(invocations.begin(), invocations.end(),
                     [&](const auto& invocation) { return invocation->Matches(owner, name); });
}

// The gathering window is counted from the soonest due time. With 1.0, 1.05 and 1.3 seconds and a
// `gather` of 0.1, the result is 1.05, so one wake-up serves the first two.
std::optional<double> Scheduler::SecondsToDue(double gather) {
  std::vector<double> dues;
  for (const auto& task : tasks) {
    if (task->stopped) continue;
    if (const auto seconds = task->stepper->SecondsToWaitOver()) dues.push_back(*seconds);
  }
  for (const auto& invocation : invocations) {
    if (invocation->cancelled || !invocation->owner) continue;
    if (const auto seconds = Time::RealSecondsTo(invocation->due)) dues.push_back(*seconds);
  }
  if (dues.empty()) return std::nullopt;
  const double soonest = std::ranges::min(dues);
  double last = soonest;
  for (const double due : dues) {
    if (due <= soonest + gather) last = std::max(last, due);
  }
  return last;
}

void Scheduler::RunInvocations() {
  for (std::size_t i = 0, count = invocations.size(); i < count; ++i) {
    Invocation& invocation = *invocations[i];
    if (invocation.cancelled || !invocation.owner || Time::Now() < invocation.due - kDueTolerance) continue;
    // Counted from the due time rather than from now, so delays do not add up: due at 2.0 with a
    // period of 0.5 but run at 2.1, it is next due at 2.5.
    invocation.due += invocation.period;
    // Settled before the action runs, so a one-off no longer counts as pending inside its own
    // action, and a repeating one can cancel itself there.
    invocation.cancelled = invocation.period <= 0;
    invocation.owner->Guard(invocation.name, invocation.action);
  }
  std::erase_if(invocations,
                [](const auto& invocation) { return invocation->cancelled || !invocation->owner; });
}

}  // namespace nestwell
