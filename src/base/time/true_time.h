#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"
#include "platform/time/date_time.h"

namespace nestwell {

class ScheduledTask;

/// The match-3 kit's clock, which runs the scheduled tasks. It fetches no time of its own: until a developer
/// sets one, tasks wait and none runs. The game's timed features go by `InternetTime` instead.
class TrueTime : public MonoBehaviourAssistant<TrueTime> {
 public:
  static inline Signal<DateTime> onGetTime;
  /// What the game above does once the time is known, after `onGetTime`: set as the game starts.
  static inline std::function<void()> timeKnown;

  static bool IsKnown() { return now.has_value(); }
  /// In UTC. Both throw while the time is not known.
  static DateTime Now();
  static DateTime NowLocal() { return Now() + timeZone; }
  static TimeSpan Zone() { return timeZone; }

  /// Starts the task in place of any other with its id, now or as soon as the time is known.
  static void Schedule(ScheduledTask& task);
  static void Unschedule(ScheduledTask& task);

  /// Gives the clock a time, from which it runs on.
  void SetTime(DateTime utc);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Task AwaitTime();
  Task Run();

  static inline std::vector<Ref<ScheduledTask>> tasks;
  static inline std::vector<Ref<ScheduledTask>> unscheduledTasks;
  static inline TimeSpan timeZone;
  static inline std::optional<DateTime> now;
};

}  // namespace nestwell
