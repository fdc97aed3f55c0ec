#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

/// The device's clock as the game has lived through it, in UTC: it goes on with the device's clock, but never
/// back before the latest time it has shown, in this run or an earlier one. While the clock is behind that,
/// it runs on by the time that really passes, by the machine's uptime: also while the game is closed, so that
/// a clock that was ahead and has been put right loses no time between sessions. So a wait measured on it
/// (the next life, a deal) is not lengthened by turning the clock back, nor paid twice by turning it back and
/// then forth again. A mark further ahead than any turned clock explains was left by a clock that was wrong,
/// and is dropped. Main thread only.
namespace nestwell::LivedClock {

DateTime UtcNow();

/// The same for the server's time, given as it answered: what the shared network clock shows, which times the
/// unlimited head-start bombs and the calendar's reminder.
DateTime Server(DateTime utc);

/// What a mark of the time shown keeps beside it, to tell later how much time has really passed.
struct Witness {
  std::string boot;  ///< `Clock::Boot`
  TimeSpan uptime;   ///< `Clock::Uptime`
  DateTime clock;    ///< the clock's own reading

  static Witness Now(DateTime clock);
  std::string ToText() const;
  /// None of the parts of a text that is not one `ToText` wrote.
  static Witness FromText(std::string_view text);
};

/// The time that has really passed between two witnesses. Within one start of the machine its uptime says;
/// across a restart only the clock's own advance can, and at least the new uptime has passed. With nothing to
/// go by (a mark of an older version), nothing.
TimeSpan Passed(const Witness& then, const Witness& now);

}  // namespace nestwell::LivedClock
