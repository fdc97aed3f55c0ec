#pragma once

#include <optional>
#include <string_view>

#include "platform/time/date_time.h"

/// The one rule for dates that come from outside: a server's "date" header, a date file on a server, or a
/// moment that a save kept from an earlier run, whatever clock wrote it. A clock that is wrong once must not
/// switch a feature off for good, so a date that no working clock shows is no date at all, and a stored due
/// moment that lies further ahead than its feature ever schedules is taken as never stored.
namespace nestwell::SaneTime {

/// The dates that a working clock shows: from 1 January 2000 up to, but not including, 1 January 2200.
inline constexpr DateTime kEarliest{730'119 * TimeSpan::kTicksPerDay};
inline constexpr DateTime kLatest{803'168 * TimeSpan::kTicksPerDay};

/// How far a clock may be set back, by hand or across every zone, before what it scheduled counts as wrong.
inline constexpr TimeSpan kLeeway = TimeSpan::FromDays(2);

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

}  // namespace nestwell::SaneTime
