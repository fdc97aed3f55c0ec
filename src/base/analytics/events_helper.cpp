/*
 * Passes the game's events to `Analytics` in three forms: design events, resource flows and level
 * progression. The named events all end in the plain `LogEvent`; the once-only ones first pass a
 * stored guard, and the level is read from `GameConstants` at the moment of the report.
 */
#include "base/analytics/events_helper.h"

#include "base/saves/game_constants.h"
#include "engine/core/names.h"
#include "platform/log.h"
#include "platform/services/analytics.h"

namespace nestwell {
namespace {

constexpr std::string_view kItemType = "data";

// At level 12 the event is named "level12". `LogResourcesEventSink` writes "Level12" with a
// capital, so the two texts do not match as they stand.
void LogProgression(Analytics::Progress status) {
  Analytics::ProgressionEvent(status, fmt::format("level{}", GameConstants::Level.Get()));
}

}  // namespace

void EventsHelper::LogEvent(std::string_view event_name) { Analytics::DesignEvent(event_name); }

void EventsHelper::LogEvent(std::string_view event_name,
                            const std::map<std::string, std::string>& parameters) {
  for (const auto& [key, value] : parameters) Log::Info("event name firebase : {} {}", key, value);
  LogEvent(event_name);
}

void EventsHelper::LogEventGA(std::string_view event_name) {
  Log::Info("event name : {}", event_name);
  LogEvent(event_name);
}

void EventsHelper::LogEventOnce(std::string_view event_name, std::string_view guard_key) {
  // Without a guard key, "RoomOpened" is guarded by "RoomOpenedEvent". Two events given the same
  // key share one guard, and only the first is sent.
  const PersistedAt<bool> sent(guard_key.empty() ? fmt::format("{}Event", event_name)
                                                 : std::string(guard_key));
  if (sent) return;
  LogEventGA(event_name);
  // Set after the report, so the guard is never stored for an event that was not passed on.
  sent = true;
}

void EventsHelper::LogTutorialEvent(std::string_view event_name) {
  // Once the tutorial is complete nothing is sent and no guard is written.
  if (!GameConstants::TutorialComplete) LogEventOnce(event_name);
}

void EventsHelper::LogResourcesEventSource(std::string_view currency, double amount,
                                           AllRewardSources source) {
  Analytics::ResourceEvent(Analytics::Flow::Source, currency, amount, kItemType, EnumName(source));
}

void EventsHelper::LogResourcesEventSink(std::string_view currency, double amount) {
  Log::Info("event sink : {}", currency);
  Analytics::ResourceEvent(Analytics::Flow::Sink, currency, amount, kItemType,
                           fmt::format("Level{}", GameConstants::Level.Get()));
}

void EventsHelper::LogProgressionEventStart() { LogProgression(Analytics::Progress::Start); }

void EventsHelper::LogProgressionEventComplete() { LogProgression(Analytics::Progress::Complete); }

void EventsHelper::LogProgressionEventFail() { LogProgression(Analytics::Progress::Fail); }

}  // namespace nestwell
