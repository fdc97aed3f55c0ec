#include "platform/text/durations.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include "platform/log.h"
#include "platform/text/icu_locale.h"

namespace nestwell::Durations {
namespace {

constexpr std::array<std::int64_t, 4> kTicksOf = {TimeSpan::kTicksPerDay, TimeSpan::kTicksPerHour,
                                                  TimeSpan::kTicksPerMinute, TimeSpan::kTicksPerSecond};
/// A countdown in words names this many units: "1 h 5 min", never "1 h 5 min 3 s".
constexpr int kUnitsInWords = 2;
/// Counts of days, hours, minutes and seconds that take the longest of a language's forms: Polish and Russian
/// "many" and "few", Arabic "many" and "few", each with two digits where it can. The largest unit shown takes
/// the first, as it has no bound.
constexpr std::int64_t kSampleCounts[][4] = {{88, 18, 58, 58}, {84, 23, 54, 54}, {10, 10, 10, 10}};

int Index(Unit unit) { return static_cast<int>(unit); }

icu::MeasureUnit* NewUnit(Unit unit, UErrorCode& status) {
  switch (unit) {
    case Unit::Day: return icu::MeasureUnit::createDay(status);
    case Unit::Hour: return icu::MeasureUnit::createHour(status);
    case Unit::Minute: return icu::MeasureUnit::createMinute(status);
    case Unit::Second: return icu::MeasureUnit::createSecond(status);
  }
  return nullptr;
}

UMeasureFormatWidth IcuWidth(Width width) {
  switch (width) {
    case Width::Wide: return UMEASFMT_WIDTH_WIDE;
    case Width::Short: return UMEASFMT_WIDTH_SHORT;
    case Width::Narrow: return UMEASFMT_WIDTH_NARROW;
    case Width::Clock: return UMEASFMT_WIDTH_NUMERIC;
  }
  return UMEASFMT_WIDTH_SHORT;
}

/// The count of each unit from `largest` down, each holding what the larger ones leave.
std::array<std::int64_t, 4> Split(TimeSpan span, Units units) {
  std::int64_t ticks = std::max(span, TimeSpan()).Ticks();
  std::array<std::int64_t, 4> counts{};
  for (int i = Index(units.largest); i <= Index(units.smallest); ++i) {
    counts[i] = ticks / kTicksOf[i];
    ticks %= kTicksOf[i];
  }
  return counts;
}

/// The units shown, as first and last index: in words the largest that is not zero and the next one unless
/// it is zero; on a clock the hours (the minutes under an hour) down to the smallest.
std::pair<int, int> Shown(const std::array<std::int64_t, 4>& counts, Width width, Units units) {
  const int largest = Index(units.largest);
  const int smallest = Index(units.smallest);
  if (width == Width::Clock) {
    // A clock has no days: they join the hours, as "26:00:00".
    int first = std::max(largest, Index(Unit::Hour));
    const int hour = Index(Unit::Hour);
    if (first == hour && hour < smallest && counts[Index(Unit::Day)] == 0 && counts[hour] == 0) ++first;
    return {std::min(first, smallest), smallest};
  }
  int first = largest;
  while (first < smallest && counts[first] == 0) ++first;
  int last = std::min(first + kUnitsInWords - 1, smallest);
  while (last > first && counts[last] == 0) --last;
  return {first, last};
}

/// The text of the counts from unit `first` to `last`.
std::string Written(std::array<std::int64_t, 4> counts, int first, int last, Width width,
                    std::string_view language_code, Units units) {
  if (width == Width::Clock && units.largest == Unit::Day) {
    counts[Index(Unit::Hour)] += counts[Index(Unit::Day)] * (kTicksOf[0] / kTicksOf[1]);
  }
  UErrorCode status = U_ZERO_ERROR;
  std::vector<icu::Measure> measures;
  for (int i = first; i <= last; ++i) {
    measures.emplace_back(icu::Formattable(counts[i]), NewUnit(static_cast<Unit>(i), status), status);
  }
  const icu::MeasureFormat format(IcuText::LocaleOf(language_code), IcuWidth(width), status);
  icu::UnicodeString text;
  icu::FieldPosition position;
  if (U_SUCCESS(status)) {
    format.formatMeasures(measures.data(), static_cast<std::int32_t>(measures.size()), text, position,
                          status);
  }
  if (U_FAILURE(status)) {
    Log::Warning("A span cannot be written in {}: {}", language_code, u_errorName(status));
    return std::to_string(counts[last]);
  }
  // CLDR sets Japanese units apart with blanks; a Japanese timer writes them close: "2時間30分".
  if (language_code.starts_with("ja")) text.findAndReplace(u" ", u"").findAndReplace(u"\u00a0", u"");
  return IcuText::Utf8(text);
}

}  // namespace

std::vector<Width> Widths(std::string_view language_code, Units units) {
  std::vector<Width> widths{Width::Wide, Width::Short};
  if (!language_code.starts_with("ja")) widths.push_back(Width::Narrow);
  if (units.smallest == Unit::Second) widths.push_back(Width::Clock);
  return widths;
}

std::string Format(TimeSpan span, Width width, std::string_view language_code, Units units) {
  const std::array<std::int64_t, 4> counts = Split(span, units);
  const auto [first, last] = Shown(counts, width, units);
  return Written(counts, first, last, width, language_code, units);
}

std::vector<std::string> Samples(TimeSpan span, Width width, std::string_view language_code, Units units) {
  const std::array<std::int64_t, 4> counts = Split(span, units);
  const auto [first, last] = Shown(counts, width, units);
  std::vector<std::string> samples;
  for (const auto& sample : kSampleCounts) {
    std::array<std::int64_t, 4> widest = counts;
    for (int i = first; i <= last; ++i) widest[i] = i == Index(units.largest) ? sample[0] : sample[i];
    samples.push_back(Written(widest, first, last, width, language_code, units));
  }
  return samples;
}

}  // namespace nestwell::Durations
