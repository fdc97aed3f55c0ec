/*
 * Keeps a running UTC time and updates the scheduled tasks against it once a frame. Setting the
 * time starts the loop, which first announces it and thereby admits the tasks that were waiting.
 * Task lists and time are static and shared, while the loop belongs to the component. Removals are
 * queued and take effect at the start of a later frame's round.
 */
#include "base/time/true_time.h"

#include <stdexcept>

#include "base/debug/debug_panel.h"
#include "base/time/scheduled_task.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

constexpr double kPatienceSeconds = 20;
constexpr const char* kUnknownTime = "Current time is unknow. NTP servers are not avaliable.";

}  // namespace

DateTime TrueTime::Now() {
  if (!now) throw std::logic_error(kUnknownTime);
  return *now;
}

void TrueTime::Schedule(ScheduledTask& task) {
  if (!IsKnown()) {
    // Waits for the announcement and then schedules again. SetTime stores the time before Run
    // emits the signal, so the second attempt finds it known.
    onGetTime.Connect(&task, [&task](DateTime) {
      onGetTime.Disconnect(&task);
      Schedule(task);
    });
    return;
  }
  const Ref<ScheduledTask> added = task;
  // Clears out destroyed tasks as well as those with the same id. An empty id matches nothing, so
  // tasks without one can stand side by side.
  std::erase_if(tasks, [&](const auto& other) {
    return !other || (!task.uniqueID.empty() && other->uniqueID == task.uniqueID);
  });
  // Cancels a removal still in the queue, which would otherwise drop the newly added task in the
  // next frame.
  std::erase(unscheduledTasks, added);
  tasks.push_back(added);
  task.Initialize(Now());
}

void TrueTime::Unschedule(ScheduledTask& task) { unscheduledTasks.emplace_back(task); }

void TrueTime::SetTime(DateTime utc) {
  now = utc;
  // Ends the loop of an earlier call. Two loops at once would each add the frame's time, and the
  // clock would run at double speed.
  StopTasks();
  StartTask(Run());
}

void TrueTime::Describe(Schema& schema) {
  schema.Action("SetTime", [this] { SetTime(Clock::UtcNow()); });
}

void TrueTime::OnCreate() {
  timeZone = Clock::ZoneOffset(Clock::UtcNow());
  StartTask(AwaitTime());
  DebugPanel::AddDelegate("Set the kit clock", [this] { SetTime(Clock::UtcNow()); }, this);
}

void TrueTime::OnUpdate() {
  if (!DebugPanel::main) return;
  DebugPanel::Log("True Time", "System", IsKnown() ? Now().ToRfc1123() : "Is Unknown");
  DebugPanel::Log("True Time Local", "System", IsKnown() ? NowLocal().ToString() : "Is Unknown");
  DebugPanel::Log("Time Zone", "System", fmt::format("{:+} h", timeZone.TotalHours()));
}

Task TrueTime::AwaitTime() {
  co_await Seconds(kPatienceSeconds);
  // The time is static, so it can already be known here from an earlier instance.
  if (IsKnown()) {
    co_await Run();
  } else {
    Log::Info("{}", kUnknownTime);
  }
}

Task TrueTime::Run() {
  onGetTime.Emit(Now());
  if (timeKnown) timeKnown();
  while (true) {
    co_await NextFrame();
    *now += TimeSpan::FromSeconds(Time::UnscaledDelta());
    for (const auto& task : std::exchange(unscheduledTasks, {})) std::erase(tasks, task);
    // Goes through a copy, because a task's action may schedule another and so change the list
    // during the loop.
    for (const auto& task : std::vector(tasks)) {
      if (task) task->Update(Now());
    }
  }
}

}  // namespace nestwell
