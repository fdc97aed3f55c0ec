#pragma once

#include <functional>
#include <string_view>

#include "engine/core/task.h"

namespace nestwell {

class Component;

/// Keeps the started tasks and the delayed invocations of all components, and runs them in the order they
/// were made. Game code reaches it through `Component`.
class Scheduler {
 public:
  static TaskHandle Start(Component& owner, Task task);
  static void StopTasksOf(Component& owner);

  /// Repeats every `period` seconds when that is above 0.
  static void Invoke(Component& owner, std::string_view name, double delay, double period,
                     std::function<void()> action);
  /// An empty name stands for all.
  static void CancelInvocations(const Component& owner, std::string_view name);
  static bool IsInvoking(const Component& owner, std::string_view name);

  /// Real seconds until a task's wait for time or an invocation is due; none when none waits for time. With
  /// `gather`, the last of those that come due within so many seconds of the first, so that timers started a
  /// frame or two apart are run in one frame.
  static std::optional<double> SecondsToDue(double gather = 0);

  static void RunInvocations();
  static void ResumeTasks();
  static void ResumeEndOfFrameTasks();

 private:
  static void Resume(bool end_of_frame);
};

}  // namespace nestwell
