/*
 * Checks messages whose wording depends on a count, from single patterns up to the game's own
 * texts in each language. A count picks a plural category by the language's rules, the category
 * picks a form, and the number is written into it as that language groups digits. The last test
 * checks capitals, which depend on the language too. Tests that use the game's texts read them
 * from the resources, and one of them changes the shared current language.
 */
#include "platform/text/messages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "platform/text/cases.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

std::string Counted(std::string_view message, std::int64_t n, std::string_view code) {
  // Both values are always given, though most of the patterns use only the count; one that is not
  // used does no harm.
  const std::vector<Messages::Argument> values{{"n", n}, {"price", std::string("90 gems")}};
  return Messages::Format(message, values, code);
}

TEST(Messages, ACountChoosesTheFormOfItsLanguagesCategory) {
  constexpr const char* kPolish = "{n, plural, one {# życie} few {# życia} many {# żyć} other {# życia}}";
  constexpr const char* kArabic =
      "{n, plural, zero {لا قلوب} one {قلب واحد} two {قلبان} few {# قلوب} many {# قلبًا} other {# قلب}}";
  constexpr const char* kRussian = "{n, plural, one {# жизнь} few {# жизни} many {# жизней} other {# жизни}}";
  constexpr const char* kFrench =
      "Encore {n, plural, one {# vie} many {# de vies} other {# vies}} pour {price}";
  struct Case {
    const char* message;
    const char* code;
    std::int64_t n;
    const char* expected;
  };
  for (const auto& [message, code, n, expected] : {
           Case{kPolish, "pl", 1, "1 życie"},
           Case{kPolish, "pl", 3, "3 życia"},
           Case{kPolish, "pl", 5, "5 żyć"},
           Case{kPolish, "pl", 22, "22 życia"},
           Case{kPolish, "pl", 1200, "1200 żyć"},
           Case{kRussian, "ru", 21, "21 жизнь"},
           Case{kRussian, "ru", 2, "2 жизни"},
           Case{kRussian, "ru", 11, "11 жизней"},
           Case{kArabic, "ar", 0, "لا قلوب"},
           Case{kArabic, "ar", 1, "قلب واحد"},
           Case{kArabic, "ar", 2, "قلبان"},
           Case{kArabic, "ar", 3, "3 قلوب"},
           Case{kArabic, "ar", 11, "11 قلبًا"},
           Case{kArabic, "ar", 100, "100 قلب"},
           Case{kArabic, "ar", 1200, "1,200 قلب"},
           Case{kFrench, "fr-BE", 0, "Encore 0 vie pour 90 gems"},
           Case{kFrench, "fr-BE", 2, "Encore 2 vies pour 90 gems"},
           Case{kFrench, "fr-BE", 1000000, "Encore 1\u202f000\u202f000 de vies pour 90 gems"},
           Case{"×{n}", "pl", 1200, "×1200"},
           Case{"×{n} {price}", "ru", 1200, "×1\u00a0200 90 gems"},
       }) {
    EXPECT_EQ(Counted(message, n, code), expected) << code << " " << n;
  }
}

TEST(Messages, TheCategoriesAreTheLanguagesOwnAndAFaultyMessageIsNamedAndShownAsWritten) {
  EXPECT_EQ(Messages::Categories("en-US"), (std::vector<std::string>{"one", "other"}));
  EXPECT_EQ(Messages::Categories("pl"), (std::vector<std::string>{"one", "few", "many", "other"}));
  EXPECT_EQ(Messages::Categories("ar"),
            (std::vector<std::string>{"zero", "one", "two", "few", "many", "other"}));
  EXPECT_EQ(Messages::Categories("zh"), (std::vector<std::string>{"other"}));

  // The check names the missing categories in the language's own order, leaving out those that are
  // present.
  EXPECT_EQ(Messages::Check("{n, plural, one {# ruch} other {# ruchu}}", "pl"),
            "the plural lacks \"few\", \"many\"");
  EXPECT_FALSE(Messages::Check("{n, plural, one {# move} other {# moves}}", "en-US"));
  EXPECT_FALSE(Messages::Check("Level {n}", "en-US"));
  // A plural left open, a message left open and a plural without forms. Each is reported by the
  // check, and formatting gives it back unchanged rather than failing.
  for (const char* faulty :
       {"{n, plural, one {# move}", "{n, plural, one {# move} other {# moves}", "{n, plural}"}) {
    EXPECT_TRUE(Messages::Check(faulty, "en-US")) << faulty;
    EXPECT_EQ(Counted(faulty, 2, "en-US"), faulty);
  }
  EXPECT_TRUE(Messages::IsCounted("Win {n, plural, one {# level} other {# levels}}"));
  // A bare number has no forms to choose from, so it does not make a message counted.
  EXPECT_FALSE(Messages::IsCounted("×{n}"));
}

/// Every counted text of every language has the forms that its language's counts need, and reads for each.
TEST(Messages, EveryCountedTextHasItsLanguagesCategories) {
  const auto english = nlohmann::json::parse(*Resources::Read("text/English.json"))["English"];
  int counted = 0;
  for (const Localization::Language& language : Localization::Languages()) {
    const std::string name = Strings::Replace(language.name, " ", "");
    const auto texts = nlohmann::json::parse(*Resources::Read("text/" + name + ".json"))[name];
    for (const auto& [term, wording] : english.items()) {
      // English decides which terms are counted; the other languages must then have forms for the
      // same terms.
      if (!Messages::IsCounted(wording.get<std::string>())) continue;
      ++counted;
      // A term that the language lacks throws here, which fails the test.
      const std::string text = texts.at(term).get<std::string>();
      EXPECT_TRUE(Messages::IsCounted(text)) << name << " " << term;
      EXPECT_EQ(Messages::Check(text, language.code), std::nullopt) << name << " " << term;
    }
  }
  // A floor on the number of texts compared, 480, so that the test cannot pass by finding next to
  // nothing to check.
  EXPECT_GE(counted, 16 * 30);
}

TEST(Messages, TheGamesCountedTextsReadAsSentences) {
  struct Case {
    const char* language;
    const char* term;
    std::int64_t n;
    const char* expected;
  };
  for (const auto& [language, term, n, expected] : {
           Case{"English", "Quests/youHaveCompletedTask", 1, "You have finished 1 quest!"},
           Case{"English", "Quests/spendGems", 1200, "Spend 1,200 gems"},
           Case{"Polish", "Quests/youHaveCompletedTask", 1, "Wykonano 1 zadanie!"},
           Case{"Polish", "Quests/youHaveCompletedTask", 3, "Wykonano 3 zadania!"},
           Case{"Polish", "Quests/youHaveCompletedTask", 5, "Wykonano 5 zadań!"},
           Case{"Polish", "Quests/spendGems", 22, "Wydaj 22 klejnoty"},
           Case{"Polish", "Quests/spendGems", 1200, "Wydaj 1200 klejnotów"},
           Case{"Russian", "claimInDays", 21, "Откроется через 21 день"},
           Case{"Russian", "claimInDays", 3, "Откроется через 3 дня"},
           Case{"Russian", "Quests/winLevels", 11, "Пройди 11 уровней"},
           Case{"Arabic", "Quests/winLevels", 2, "فز بمرحلتين"},
           Case{"Arabic", "Quests/winLevels", 3, "فز بـ3 مراحل"},
           Case{"Arabic", "Quests/winLevels", 11, "فز بـ11 مرحلة"},
           Case{"French", "TestStore/gems", 1200, "1\u202f200 gemmes"},
           Case{"Chinese", "Quests/winLevels", 5, "赢得5关"},
       }) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    const std::vector<Messages::Argument> values{{"n", n}};
    // The language's code is taken after the switch, so the wording and the plural rules come from
    // the same language.
    EXPECT_EQ(Messages::Format(*Localization::Translate(term), values, Localization::CurrentLanguage().code),
              expected)
        << language << " " << term << " " << n;
  }
  // The language is shared by the program, so English is put back for the tests that follow.
  ASSERT_TRUE(Localization::SetLanguage("English"));
}

TEST(Cases, CapitalsFollowTheTextsLanguage) {
  struct Case {
    const char* text;
    const char* code;
    const char* expected;
  };
  for (const auto& [text, code, expected] : {
           Case{"В сети", "ru", "В СЕТИ"},
           Case{"Çevrimiçi", "tr", "ÇEVRİMİÇİ"},
           Case{"Dieses Gerät", "de-DE", "DIESES GERÄT"},
           Case{"Straße", "de-DE", "STRASSE"},
           Case{"online", "en-US", "ONLINE"},
           Case{"Na tym urządzeniu", "pl", "NA TYM URZĄDZENIU"},
       }) {
    EXPECT_EQ(Cases::Upper(text, code), expected) << text;
  }
}

}  // namespace
}  // namespace nestwell
