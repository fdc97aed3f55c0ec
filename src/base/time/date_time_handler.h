#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// Remembers moments across launches, each under an id, to the second and in UTC, so that a change of time
/// zone moves none of them. A moment that an older version stored in the device's local time (without the
/// mark of UTC beside its six parts) is read so once and written anew in UTC.
class DateTimeHandler : public Component {
 public:
  /// The start of year 1 when the id was never stored, or when what is stored makes no moment.
  DateTime GetDateTimeData(std::string_view id);

  /// The same for a moment that its feature schedules at most `horizon` after `now` of the clock that it
  /// keeps: one further ahead was written by a clock that was wrong, and also reads as the start of year 1.
  DateTime GetDateTimeData(std::string_view id, DateTime now, TimeSpan horizon);

  /// All six parts are saved together, with the mark that they are UTC.
  void SetDateTimeData(std::string_view id, DateTime utc);

  // The moment last read or written.
  int day = 1;
  int month = 1;
  int year = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// The moment last read.
  DateTime kestDataTime;
};

}  // namespace nestwell
