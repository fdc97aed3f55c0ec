#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "platform/text/localization.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using DurationLabels = GameTest;

// A timer takes the widest of the language's forms that its box holds at the label's own size, judged by
// the longest forms of the same units so that it keeps its form as it counts down; a box too small for every
// form shows the clock, shrunk.
TEST_F(DurationLabels, TakeTheWidestFormTheirBoxHolds) {
  LoadScene(R"(
    <label name="Wide" size="1200 80" fontSize="40"/>
    <label name="Pill" size="300 80" fontSize="40"/>
    <label name="Tiny" size="60 40" fontSize="40"/>
    <label name="Sentence" size="1200 80" fontSize="40"/>)");
  struct Case {
    const char* language;
    const char* label;
    const char* text;
  };
  const Case cases[] = {
      {"Polish", "Wide", "4 minuty i 22 sekundy"},
      {"Polish", "Pill", "4 min i 22 sek."},
      {"Polish", "Tiny", "4:22"},
      {"Russian", "Wide", "4 минуты 22 секунды"},
      {"Russian", "Pill", "4 мин 22 с"},
      {"Chinese", "Pill", "4分钟22秒钟"},
      {"English", "Sentence", "New quests in 4 minutes, 22 seconds"},
      {"Polish", "Sentence", "Do nowych zadań: 4 minuty i 22 sekundy"},
  };
  const TimeSpan left = TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(22);
  for (const Case& each : cases) {
    ASSERT_TRUE(Localization::SetLanguage(each.language));
    const auto label = Named(each.label)->Get<Text>();
    const std::string sentence =
        std::string_view(each.label) == "Sentence" ? Term{"Quests/dailyQuestResetDesc"}.Translated() : "XX";
    label->SetDuration(left, {}, sentence);
    EXPECT_EQ(label->GetText(), each.text) << each.language << " " << each.label;
  }
  Named("Wide")->Get<Text>()->SetDuration(std::nullopt);
  EXPECT_EQ(Named("Wide")->Get<Text>()->GetText(), "") << "a time not yet known";
  ASSERT_TRUE(Localization::SetLanguage("English"));
}

}  // namespace
}  // namespace nestwell
