#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nestwell {

/// A signed length of time in ticks of 100 ns. Components and whole totals are cut toward zero and keep the
/// sign.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromDays(double days) { return Rounded(days * kTicksPerDay); }
  static constexpr TimeSpan FromHours(double hours) { return Rounded(hours * kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Rounded(minutes * kTicksPerMinute); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Rounded(seconds * kTicksPerSecond); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  /// Longer than the whole calendar, yet short enough that sums cannot overflow.
  static constexpr double kLongest = 4e18;

  static constexpr TimeSpan Rounded(double ticks) {
    const double bounded = ticks > kLongest ? kLongest : ticks >= -kLongest ? ticks : -kLongest;
    return TimeSpan(static_cast<std::int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
  }

  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock reading in ticks of 100 ns since 1 January of year 1, which is also the default value.
/// Comparison and arithmetic ignore the kind, and arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}

  /// For parts known to be sound; throws `std::bad_optional_access` otherwise.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  /// None when the parts make no moment, such as 31 February.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  /// Reads ISO 8601 ("2027-01-04", "2027-01-04 09:00", "2027-01-04T09:00:00.5+02:00") and RFC 1123.
  /// Text with a zone gives local time; text without one is left as it reads.
  static std::optional<DateTime> Parse(std::string_view text);

  /// The same, but text with a zone gives UTC.
  static std::optional<DateTime> ParseUtc(std::string_view text);

  /// "2027-01-04T09:00:00", with a fraction when there is one. It names no zone, so it reads back unshifted.
  std::string ToString() const;

  /// "Mon, 04 Jan 2027 09:00:00 GMT", for a moment in UTC.
  std::string ToRfc1123() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  /// The midnight that began this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  /// An unspecified moment counts as UTC for the first, and as local for the second.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime kUnixEpoch{719'162 * TimeSpan::kTicksPerDay, DateTimeKind::Utc};

/// Time left, written by a pattern in which {d}, {h}, {m} and {s} stand for days, hours, minutes and seconds,
/// and {hh}, {mm} and {ss} have two digits. The largest unit in the pattern takes all above it, so two days
/// read "48:00:00". Time that has run out reads as zero.
std::string FormatCountdown(TimeSpan left, std::string_view pattern = "{hh}:{mm}:{ss}");

}  // namespace nestwell
