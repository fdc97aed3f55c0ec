/*
 * Reads moments from text and writes them back, and fills countdown patterns. DateReader consumes
 * its trimmed text from the front: a day, then an optional time, then an optional zone. Each step
 * moves rest_ on, so the order of the calls is the grammar. A mismatch only clears sound_, which
 * Read checks at the end, together with leftover text. ParseUtc returns what Read gives, and Parse
 * moves it to local time only if the text named a zone.
 */
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace nestwell {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Reads one date text from left to right. After a mismatch it reads on, and the result is none.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(Strings::Trim(text)) {}

  std::optional<DateTime> Read() {
    AtDigit() ? ReadIsoDay() : ReadRfc1123Day();
    if (Skip("T") || Skip(" ")) ReadTime();
    const std::optional<TimeSpan> zone = ReadZone();

    const auto kind = zone ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    const auto moment = DateTime::FromParts(year_, month_, day_, hour_, minute_, second_, kind);
    if (!moment || !sound_ || !rest_.empty()) return std::nullopt;
    // The offset says how far the written time is ahead of UTC, so it is taken off: 12:00:00+02:00
    // becomes 10:00:00 in UTC. Without a zone the time stays as written.
    return *moment + fraction_ - zone.value_or(TimeSpan());
  }

 private:
  void ReadIsoDay() {
    year_ = Digits(4, "-");
    month_ = Digits(2, "-");
    day_ = Digits(2);
  }

  void ReadRfc1123Day() {
    Name(kWeekdays, ", ");
    day_ = Digits(2, " ");
    // Name counts from 0 and months from 1: "Mar" is found at 2 and becomes 3.
    month_ = Name(kMonths, " ") + 1;
    year_ = Digits(4);
  }

  void ReadTime() {
    hour_ = Digits(2, ":");
    minute_ = Digits(2);
    if (Skip(":")) second_ = Digits(2);
    if (!Skip(".")) return;
    // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five hundredths
    // of a second. Once worth has been divided down to 0, further digits are consumed but add
    // nothing.
    for (auto worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10) {
      fraction_ += TimeSpan(Digits(1) * worth);
    }
  }

  std::optional<TimeSpan> ReadZone() {
    Skip(" ");
    if (Skip("Z") || Skip("GMT") || Skip("UTC")) return TimeSpan();
    const bool west = Skip("-");
    if (!west && !Skip("+")) return std::nullopt;
    const int hours = Digits(2);
    // "+05:30", "+0530" and "+05" are all read; a colon must be followed by two digits.
    const int minutes = Skip(":") || AtDigit() ? Digits(2) : 0;
    sound_ &= hours < 24 && minutes < 60;
    const TimeSpan offset = TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
    return west ? -offset : offset;
  }

  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  bool Skip(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  int Digits(int count, std::string_view then = "") {
    int value = 0;
    for (; count > 0 && AtDigit(); --count, rest_.remove_prefix(1))
      value = value * 10 + (rest_.front() - '0');
    sound_ &= count == 0 && Skip(then);
    return value;
  }

  int Name(const auto& names, std::string_view then) {
    // The test is Skip itself, so the name that ends the search has also been consumed.
    const auto found = std::ranges::find_if(names, [this](std::string_view name) { return Skip(name); });
    sound_ &= found != names.end() && Skip(then);
    return static_cast<int>(found - names.begin());
  }

  std::string_view rest_;
  bool sound_ = true;
  int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
  TimeSpan fraction_;
};

struct CountdownUnit {
  std::string_view plain;
  std::string_view padded;
  std::int64_t ticks;
};

// The largest unit must come first, because FormatCountdown passes on to the next unit what the
// last one left over.
constexpr CountdownUnit kCountdownUnits[] = {
    {"{d}", "{dd}", TimeSpan::kTicksPerDay},
    {"{h}", "{hh}", TimeSpan::kTicksPerHour},
    {"{m}", "{mm}", TimeSpan::kTicksPerMinute},
    {"{s}", "{ss}", TimeSpan::kTicksPerSecond},
};

}  // namespace

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) { return DateReader(text).Read(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto moment = ParseUtc(text);
  return moment && moment->Kind() == DateTimeKind::Utc ? moment->ToLocalTime() : moment;
}

std::string DateTime::ToString() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const auto fraction = ticks_ % TimeSpan::kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

// The fields are written as they stand, with "GMT" after them, so the moment must already be in
// UTC.
std::string DateTime::ToRfc1123() const {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kWeekdays[static_cast<int>(DayOfWeek())],
                     Day(), kMonths[Month() - 1], Year(), Hour(), Minute(), Second());
}

std::string FormatCountdown(TimeSpan left, std::string_view pattern) {
  std::int64_t ticks = std::max(left, TimeSpan()).Ticks();
  std::string text(pattern);
  for (const CountdownUnit& unit : kCountdownUnits) {
    // A unit that the pattern leaves out keeps its ticks for the smaller ones: 90 minutes give
    // "90:00" for "{mm}:{ss}", but "1:30" for "{h}:{mm}".
    if (!Strings::Contains(text, unit.plain) && !Strings::Contains(text, unit.padded)) continue;
    text = Strings::Replace(text, unit.plain, fmt::format("{}", ticks / unit.ticks));
    text = Strings::Replace(text, unit.padded, fmt::format("{:02}", ticks / unit.ticks));
    ticks %= unit.ticks;
  }
  return text;
}

}  // namespace nestwell
