#include "platform/text/durations.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

using Durations::Unit;
using Durations::Width;

TimeSpan Of(int hours, int minutes, int seconds) {
  return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds);
}

// A remaining time reads as a native writes one: the plural form of each count, the language's own words and
// joins, its two largest units, and a clock that runs its units together.
TEST(Durations, ARemainingTimeReadsAsTheLanguageWritesIt) {
  struct Case {
    const char* code;
    TimeSpan span;
    Width width;
    const char* text;
  };
  const Case cases[] = {
      {"en-US", Of(0, 4, 59), Width::Wide, "4 minutes, 59 seconds"},
      {"en-US", Of(0, 4, 59), Width::Narrow, "4m 59s"},
      {"en-US", Of(2, 3, 4), Width::Clock, "2:03:04"},
      {"en-US", Of(0, 4, 59), Width::Clock, "4:59"},
      {"en-US", Of(1, 0, 30), Width::Short, "1 hr"},  // a zero after the largest unit is left out
      {"en-US", TimeSpan::FromDays(2) + Of(5, 0, 0), Width::Short, "2 days, 5 hr"},
      {"en-US", TimeSpan::FromDays(1) + Of(2, 0, 0), Width::Clock, "26:00:00"},
      {"en-US", -Of(0, 0, 5), Width::Short, "0 sec"},
      {"pl", Of(0, 1, 1), Width::Wide, "1 minuta i 1 sekunda"},
      {"pl", Of(0, 2, 22), Width::Wide, "2 minuty i 22 sekundy"},
      {"pl", Of(0, 5, 25), Width::Wide, "5 minut i 25 sekund"},
      {"pl", Of(5, 22, 0), Width::Short, "5 godz. i 22 min"},
      {"ru", Of(0, 21, 3), Width::Wide, "21 минута 3 секунды"},
      {"ru", Of(5, 11, 0), Width::Wide, "5 часов 11 минут"},
      {"ru", Of(0, 4, 59), Width::Short, "4 мин 59 с"},
      {"ar", Of(1, 0, 0), Width::Wide, "ساعة"},  // one of a thing needs no number
      {"ar", Of(2, 3, 0), Width::Wide, "ساعتان و3 دقائق"},
      {"ar", Of(0, 11, 0), Width::Wide, "11 دقيقة"},
      {"zh", Of(0, 4, 59), Width::Wide, "4分钟59秒钟"},
      {"zh", Of(0, 4, 59), Width::Short, "4分钟59秒"},
      {"ja", Of(2, 30, 0), Width::Short, "2時間30分"},  // written close, as Japanese writes a time
      {"id", Of(2, 3, 4), Width::Clock, "2.03.04"},
      {"de-DE", Of(0, 45, 0), Width::Short, "45 Min."},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Durations::Format(each.span, each.width, each.code), each.text)
        << each.code << " " << static_cast<int>(each.width) << " " << each.span.TotalSeconds();
  }
}

TEST(Durations, AGrantOfMinutesCountsWholeDaysAsHoursAndShowsNoSeconds) {
  const Durations::Units granted{.largest = Unit::Hour, .smallest = Unit::Minute};
  EXPECT_EQ(Durations::Format(TimeSpan::FromMinutes(1500), Width::Short, "en-US", granted), "25 hr");
  EXPECT_EQ(Durations::Format(TimeSpan::FromMinutes(90), Width::Wide, "en-US", granted),
            "1 hour, 30 minutes");
  EXPECT_EQ(Durations::Format(TimeSpan::FromMinutes(90) + TimeSpan::FromSeconds(40), Width::Clock, "en-US",
                              granted),
            "1:30");
  const Durations::Units clock{.largest = Unit::Minute, .smallest = Unit::Second};
  EXPECT_EQ(Durations::Format(Of(0, 0, 45), Width::Clock, "en-US", clock), "0:45");
  EXPECT_EQ(Durations::Format(Of(1, 15, 0), Width::Clock, "en-US", clock), "75:00");
}

// What a label must hold as the span counts down: the same units in the language's longest forms.
TEST(Durations, SamplesTakeEachLongFormOfTheSameUnits) {
  const auto samples = Durations::Samples(Of(0, 1, 1), Width::Wide, "pl");
  EXPECT_EQ(samples, (std::vector<std::string>{"58 minut i 58 sekund", "54 minuty i 54 sekundy",
                                               "10 minut i 10 sekund"}));
  EXPECT_EQ(Durations::Samples(Of(3, 0, 0), Width::Short, "en-US").front(), "18 hr");
}

}  // namespace
}  // namespace nestwell
