#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace nestwell {

/// All of the game's reports to the analytics service. Each is sent at once, and none fails towards its
/// caller.
class EventsHelper : public Component {
 public:
  enum class AllRewardSources {
    DAILY_LOGIN,
    FURNITURE_BONUS,
    IN_APP,
    ROOM_COMPLETE,
    EXTRA_WORDS,
    BUY_IN_MATCH3_GAME,
    DAILY_DEALS,
    QUEST,
    RETURNING_USER,
  };

  static void LogEvent(std::string_view event_name);
  /// The parameters reach only the debug log.
  static void LogEvent(std::string_view event_name, const std::map<std::string, std::string>& parameters);
  /// Also writes the name to the debug log.
  static void LogEventGA(std::string_view event_name);

  /// Once for each installation. The stored guard is the name followed by "Event", unless another is given.
  static void LogEventOnce(std::string_view event_name, std::string_view guard_key = "");
  /// The same, and only until the first room's tutorial is complete.
  static void LogTutorialEvent(std::string_view event_name);

  static void LogResourcesEventSource(std::string_view currency, double amount, AllRewardSources source);
  static void LogResourcesEventSink(std::string_view currency, double amount);

  static void LogProgressionEventStart();
  static void LogProgressionEventComplete();
  static void LogProgressionEventFail();
};

}  // namespace nestwell
