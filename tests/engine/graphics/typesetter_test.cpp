#include "engine/graphics/typesetter.h"

#include <gtest/gtest.h>

#include "engine/graphics/text/rich_text.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using Typesetter::Measure;
using Typesetter::Render;

/// The opacity of the picture summed over a vertical strip of it.
float InkBetween(const TextPicture& picture, float left, float right) {
  float ink = 0;
  for (float u = left; u < right; u += 0.01f) {
    for (float v = 0; v < 1; v += 0.02f) ink += picture.sprite.ColorAt({u, v}).a;
  }
  return ink;
}

TEST(Typesetter, ShrinksBeforeItBreaksAWordAndBreaksBeforeItOverflows) {
  const TextStyle style{.size = 40, .minSize = 20, .wrap = true};
  const Vec2 word = Measure("Wohnzimmer", style, {}).size;
  EXPECT_EQ(Measure("Wohnzimmer", style, word).size, word);
  EXPECT_EQ(Measure("Wohnzimmer Wohnzimmer", style, {word.x * 1.5f, 0}).size.y, word.y * 2);
  EXPECT_NEAR(Measure("Wohnzimmer", style, {word.x * 0.75f, 500}).size.y, word.y * 0.75f, 0.5f);

  const TextMetrics broken = Measure("Wohnzimmer", style, {word.x * 0.4f, 500});
  EXPECT_EQ(broken.size.y, word.y);
  EXPECT_FALSE(broken.overflows);
  EXPECT_TRUE(Measure("Wohnzimmer", style, {word.x * 0.4f, word.y * 0.6f}).overflows);
}

TEST(Typesetter, KoreanWrapsAtSpacesUnlessAWordCannotFit) {
  const TextStyle style{.size = 40, .minSize = 40, .wrap = true};
  const Vec2 word = Measure("안녕하세요", style, {}).size;
  EXPECT_EQ(Measure("안녕하세요 안녕하세요", style, {word.x * 1.7f, 0}).size, word * Vec2(1, 2));
  EXPECT_FALSE(Measure("안녕하세요", style, {word.x * 0.7f, 0}).overflows);
}

TEST(Typesetter, JapaneseLinesEndBetweenPhrases) {
  Typesetter::SetLanguage("ja");
  const TextStyle style{.size = 40, .minSize = 40, .wrap = true};
  const Vec2 letter = Measure("あ", style, {}).size;
  struct Case {
    const char* text;
    float box;  ///< in letters
    float widest;
    float lines;
  };
  for (const auto& [text, box, widest, lines] : {
           Case{"バスの中で描いたけど", 7, 5, 2},  // not "バスの中で描い|たけど"
           Case{"ここでは日差しを", 5, 4, 2},      // not "ここで|は日差し|を"
           Case{"ここでお茶を飲もう", 5, 3, 3},    // the "o" goes with the tea
           Case{"お誕生日イベント", 5, 4, 2},      // between the kanji and the katakana
           Case{"ケーキでその色を", 6, 4, 2},      // "その" stays with its noun
       }) {
    const TextMetrics set = Measure(text, style, {letter.x * (box + 0.2f), 0});
    EXPECT_NEAR(set.size.x / letter.x, widest, 0.1f) << text;
    EXPECT_NEAR(set.size.y / letter.y, lines, 0.1f) << text;
  }
  // A phrase longer than the line still breaks rather than run out of its box.
  EXPECT_FALSE(Measure("ありがとうございました", style, {letter.x * 4.2f, 0}).overflows);
  Typesetter::SetLanguage("en");
}

TEST(Typesetter, ArabicStartsOnTheRightAndKeepsItsDigitsInOrder) {
  const TextStyle style{.align = TextAlign::Left};
  EXPECT_LT(Render("Level", style, {600, 60}, 1).rect.max.x, 300);
  EXPECT_GT(Render("مستوى", style, {600, 60}, 1).rect.min.x, 300);

  // The number stands left of the letter, and its first digit is its leftmost.
  const TextPicture first_digit = Render("م 125", style, {600, 60}, 1, 3);
  EXPECT_GT(InkBetween(first_digit, 0, 0.15f), 0);
  EXPECT_EQ(InkBetween(first_digit, 0.25f, 0.6f), 0);
}

TEST(Typesetter, TagsCountOnlyInRichText) {
  const float plain = Measure("big", {}, {}).size.x;
  EXPECT_NEAR(Measure("<size=200%>big</size>", {.rich = true}, {}).size.x, plain * 2, 0.5f);
  EXPECT_GT(Measure("<size=200%>big</size>", {}, {}).size.x, plain * 4);

  const TextPicture mixed = Render("<color=#ff0000>l</color>", {.size = 100, .rich = true}, {}, 1);
  EXPECT_EQ(mixed.sprite.ColorAt({0.5f, 0.5f}), (Color{1, 0, 0, 1}));
}

TEST(Typesetter, MalformedTextIsShownRatherThanLost) {
  for (const char* text : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<sprite=no/such>", "<b"}) {
    EXPECT_EQ(RichText::Parse(text, 40).plain, text);
  }
  EXPECT_TRUE(Render("caf\xe9", {}, {}, 1).sprite);
  EXPECT_FALSE(Render(" \n ", {}, {}, 1).sprite);
}

// A text from outside may be of any length; past the bound it is cut, so no measure of it can overflow.
TEST(Typesetter, CutsATextTooLongToSetAndSaysSo) {
  const Warnings warnings;
  const std::string longest(Typesetter::kMaxCodePoints, 'W');
  const std::string huge(60'000, 'W');
  EXPECT_EQ(Measure(huge, {}, {}).size, Measure(longest, {}, {}).size);
  const TextPicture picture = Render(huge, {}, {}, 1);
  EXPECT_TRUE(picture.sprite);
  EXPECT_GT(picture.rect.Size().x, 0);
  ASSERT_FALSE(warnings.lines.empty());
  EXPECT_NE(warnings.lines.front().find("60000 characters"), std::string::npos) << warnings.lines.front();
}

}  // namespace
}  // namespace nestwell
