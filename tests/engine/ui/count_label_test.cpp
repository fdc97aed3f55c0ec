#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "platform/text/localization.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using CountLabels = GameTest;

// A count is written as the language writes numbers, from a scene or from code, and again when the
// language changes; a plain text or a term set later replaces it.
TEST_F(CountLabels, WriteTheirCountAsTheLanguageDoesAndFollowIt) {
  LoadScene(R"(
    <label name="Pack" count="1200"/>
    <label name="Balance"/>)");
  const auto pack = Named("Pack")->Get<Text>();
  const auto balance = Named("Balance")->Get<Text>();
  balance->SetCount(12345);
  struct Case {
    const char* language;
    const char* pack;
    const char* balance;
  };
  for (const auto& [language, four, five] :
       {Case{"Russian", "1\u00a0200", "12\u00a0345"}, Case{"Polish", "1200", "12\u00a0345"},
        Case{"German", "1.200", "12.345"}, Case{"Arabic", "1,200", "12,345"},
        Case{"English", "1,200", "12,345"}}) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    EXPECT_EQ(pack->GetText(), four) << language;
    EXPECT_EQ(balance->GetText(), five) << language;
  }
  EXPECT_EQ(balance->Count(), 12345) << "kept, for what counts up to it";
  balance->SetText(7);
  EXPECT_EQ(balance->GetText(), "7");
  EXPECT_EQ(balance->Count(), std::nullopt);
  balance->SetCount(1071);
  balance->SetTerm("level");
  EXPECT_EQ(balance->GetText(), Term{"level"}.Translated());
  balance->SetCount(1071);
  EXPECT_EQ(balance->GetText(), "1,071") << "the same count again, after a term";
}

}  // namespace
}  // namespace nestwell
