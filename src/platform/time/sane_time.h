#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

/// The one rule for dates that come from outside: a server's "date" header, a date file on a server, or a
/// moment that a save kept from an earlier run, whatever clock wrote it. Every timed feature (the calendar,
/// lives, deals, events, gifts) reads its stored moments through it:
/// - moments are kept in UTC, so that a change of time zone changes no wait;
/// - a date that no working clock shows is no date at all;
/// - a clock turned back waits until time passes what it stored, so that turning it back and forth again
///   gains nothing; only a stored moment so far ahead that no turned clock explains it was written by a clock
///   that was wrong, and is taken as never stored, so that such a clock cannot switch a feature off for good;
/// - a wait with a length of its own (the next life, a deal) never asks for more than that length.
namespace nestwell::SaneTime {

/// The dates that a working clock shows: from 1 January 2000 up to, but not including, 1 January 2200.
inline constexpr DateTime kEarliest{730'119 * TimeSpan::kTicksPerDay};
inline constexpr DateTime kLatest{803'168 * TimeSpan::kTicksPerDay};

/// How far a clock may be turned back before what it scheduled counts as written by a clock that was wrong.
/// Players turn the date by days, or by a year; a clock that is off by more is broken (a flat battery takes
/// it back to 2000), and a feature that kept its dates would stay shut longer than anyone waits.
inline constexpr TimeSpan kLeeway = TimeSpan::FromDays(3 * 365);

constexpr bool IsSane(DateTime moment) { return moment >= kEarliest && moment < kLatest; }

/// Text in any form that `DateTime::ParseUtc` reads, as UTC when it names a zone; none when it does not parse
/// or names a date that no working clock shows. Such dates are reported once until a real one comes.
std::optional<DateTime> ParseUtc(std::string_view text);

/// A moment that its feature schedules at most `horizon` after the clock's time, read back at `now` of the
/// same clock: none when it lies further ahead than that, with `kLeeway` to spare.
constexpr std::optional<DateTime> Scheduled(DateTime stored, DateTime now, TimeSpan horizon) {
  if (stored - now > horizon + kLeeway) return std::nullopt;
  return stored;
}

constexpr std::optional<DateTime> Scheduled(std::optional<DateTime> stored, DateTime now, TimeSpan horizon) {
  return stored ? Scheduled(*stored, now, horizon) : std::nullopt;
}

/// The later of a stored mark of the last time seen and `now`, unless the mark lies so far ahead that a clock
/// that was wrong wrote it: a clock turned back does not move such a mark back.
constexpr DateTime Latest(DateTime seen, DateTime now) {
  return seen > now && seen - now <= kLeeway ? seen : now;
}

/// A moment that a save keeps as text, in UTC and saying so: "2027-01-04T09:00:00Z".
std::string StoredText(DateTime utc);

/// The UTC moment of a text that `StoredText` wrote. Text that names no zone is of the older form, which held
/// the device's local time, and is read once so; its feature then writes it anew.
std::optional<DateTime> FromStoredText(std::string_view text);

}  // namespace nestwell::SaneTime
