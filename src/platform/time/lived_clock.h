#pragma once

#include "platform/time/date_time.h"

/// The device's clock as the game has lived through it, in UTC: it goes on with the device's clock, but never
/// back before the latest time it has shown, in this run or an earlier one. While the clock is turned back it
/// runs on by the time that really passes. So a wait measured on it (the next life, a deal) is not lengthened
/// by turning the clock back, nor paid twice by turning it back and then forth again. A mark further ahead
/// than any turned clock explains was left by a clock that was wrong, and is dropped. Main thread only.
namespace nestwell::LivedClock {

DateTime UtcNow();

/// The same for the server's time, given as it answered: what the shared network clock shows, which times the
/// unlimited head-start bombs and the calendar's reminder.
DateTime Server(DateTime utc);

}  // namespace nestwell::LivedClock
