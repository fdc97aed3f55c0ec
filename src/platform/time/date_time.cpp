/*
 * Converts ticks to calendar parts and back by counting days with the date library, and moves
 * moments between UTC and local time by the offset that `Clock` gives.
 */
#include "platform/time/date_time.h"

#include <date/date.h>

#include "platform/time/clock.h"

namespace nestwell {
namespace {

constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;

// Ticks are never negative, so the whole days are simply those since 1 January of year 1.
date::sys_days DayOf(DateTime moment) { return kFirstDay + date::days(TimeSpan(moment.Ticks()).Days()); }

date::year_month_day CalendarOf(DateTime moment) { return DayOf(moment); }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(FromParts(year, month, day, hour, minute, second, kind).value()) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
  // Ranges are tested on the plain ints, before the library's narrower fields could alter an
  // outsize value.
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  const date::year_month_day calendar = date::year(year) / month / day;
  // Catches days that the month lacks: 29 February fails for 2027 and passes for 2028.
  if (!calendar.ok()) return std::nullopt;

  const auto days = (date::sys_days(calendar) - kFirstDay).count();
  return DateTime(days * TimeSpan::kTicksPerDay, kind).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }

// The difference is 0 on 1 January, hence the added 1: 1 February gives 31 + 1 = 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The library counts from Sunday as 0, and `Weekday` must keep that order.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(date::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // The ticks are relabelled as local first, because addition keeps the kind of its left side.
  return DateTime(ticks_, DateTimeKind::Local) + Clock::ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the answer: near a change of summer time the first guess is an hour out.
  const DateTime guess = *this - Clock::ZoneOffset(*this);
  // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30, looked up as if UTC, gives +2 and a
  // guess of 23:30 the day before; the offset there is +1, so the answer is 00:30 UTC.
  return DateTime(ticks_, DateTimeKind::Utc) - Clock::ZoneOffset(guess);
}

}  // namespace nestwell
