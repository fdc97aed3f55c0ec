#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "platform/text/localization.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using NumberLabels = GameTest;

// A counter shows its number as the player's language writes it, and writes it again when the language
// changes; the number itself stays known, for what counts up to it.
TEST_F(NumberLabels, WriteTheLanguagesFormAndFollowIt) {
  LoadScene(R"(<label name="Coins" size="600 80" fontSize="40"/>)");
  const auto label = Named("Coins")->Get<Text>();
  struct Case {
    const char* language;
    std::int64_t number;
    const char* text;
  };
  const Case cases[] = {
      {"English", 12345, "12,345"},    {"German", 12345, "12.345"},
      {"Polish", 1200, "1200"},        {"Polish", 12345, "12\u00a0345"},
      {"Russian", 1200, "1\u00a0200"}, {"Arabic", 12345, "12,345"},
      {"English", -7, "-7"},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(Localization::SetLanguage(each.language));
    label->SetText(each.number);
    EXPECT_EQ(label->GetText(), each.text) << each.language << " " << each.number;
    EXPECT_EQ(label->Number(), each.number);
  }
  ASSERT_TRUE(Localization::SetLanguage("German"));
  EXPECT_EQ(label->GetText(), "-7");
  label->SetText(4321);
  ASSERT_TRUE(Localization::SetLanguage("English"));
  EXPECT_EQ(label->GetText(), "4,321") << "written again in the new language";
  label->SetText("done");
  EXPECT_EQ(label->Number(), std::nullopt);
  label->SetText(4321);
  EXPECT_EQ(label->GetText(), "4,321") << "the same number after a text";
}

}  // namespace
}  // namespace nestwell
