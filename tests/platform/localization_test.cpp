/*
 * Checks how texts are replaced at run time, how a missing term falls back to English, and that a
 * faulty update is refused whole. The language and the texts are shared by the whole program, so
 * what one call sets, later calls see.
 */
#include "platform/text/localization.h"

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

TEST(Localization, FallsBackToEnglishAndRemembersItsLanguage) {
  ASSERT_FALSE(Localization::UpdateTexts(
      R"({"English": {"a": "A", "b": "B"}, "ChineseTraditional": {"a": "甲"}, "Elvish": {"a": "?"}})"));
  const int revision = Localization::Revision();
  EXPECT_TRUE(Localization::SetLanguage("Chinese Traditional"));
  // Having texts is not enough: a language that the game does not know is refused, and the current
  // one stays.
  EXPECT_FALSE(Localization::SetLanguage("Elvish"));
  EXPECT_GT(Localization::Revision(), revision);
  EXPECT_EQ(Localization::Translate("a"), "甲");
  EXPECT_EQ(Localization::Translate("b"), "B");
  EXPECT_EQ(Localization::Translate("c"), std::nullopt);

  // Reloading brings back the game's own texts, so "a" is gone and "cancel" is there, but the
  // chosen language is kept.
  Localization::Reload();
  EXPECT_EQ(Localization::CurrentLanguage().code, "zh-TW");
  EXPECT_TRUE(Localization::HasTerm("cancel"));
  EXPECT_FALSE(Localization::HasTerm("a"));
}

TEST(Localization, ABadDownloadChangesNothing) {
  // In the second text only the French value is wrong, yet the good English "X" must not be taken
  // either.
  for (const char* json : {"<html>", R"({"English": {"cancel": "X"}, "French": {"cancel": 1}})"}) {
    EXPECT_TRUE(Localization::UpdateTexts(json)) << json;
    EXPECT_EQ(Localization::Translate("cancel"), "Cancel");
  }
}

TEST(Localization, EveryLanguageHasAPhraseFile) {
  for (const auto& language : Localization::Languages()) {
    EXPECT_TRUE(Resources::Exists("Languages/" + Strings::Replace(language.name, " ", "") + ".xml"))
        << language.name;
  }
}

}  // namespace
}  // namespace nestwell
