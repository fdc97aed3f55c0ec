#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

/// Spans of time as the player's language writes them, by CLDR's unit names and plural rules: "2 godziny
/// 5 minut" or "2 godz. 5 min" in Polish, "ساعتان و5 دقائق" in Arabic, "2小时5分钟" in Chinese. A span shows
/// its largest unit that is not zero and the unit after it, so that a countdown reads as a person would say
/// it; the clock form shows every unit from the hours, or the minutes under an hour, down to the smallest.
namespace nestwell::Durations {

/// From the longest words to the fewest characters: "5 minutes", "5 min", "5m", "5:00".
enum class Width { Wide, Short, Narrow, Clock };

enum class Unit { Day, Hour, Minute, Second };

/// The units that a span may show: a reward of minutes shows no seconds, and whole days read as hours where
/// `largest` is the hour.
struct Units {
  Unit largest = Unit::Day;
  Unit smallest = Unit::Second;
};

/// The widths that read well in the language for such a span, widest first. Japanese has no narrow form of
/// its own (CLDR's is "5m"), and only a countdown to the second reads as a clock: "0:45" of a grant of
/// minutes would read as seconds.
std::vector<Width> Widths(std::string_view language_code, Units units = {});

/// The span in the language whose code is given, truncated to its smallest unit; a negative span reads as
/// none left.
std::string Format(TimeSpan span, Width width, std::string_view language_code, Units units = {});

/// Texts of the same units as the span's, with counts that take the language's longest forms: what a label
/// must hold to show the span in that width as it counts down.
std::vector<std::string> Samples(TimeSpan span, Width width, std::string_view language_code,
                                 Units units = {});

}  // namespace nestwell::Durations
