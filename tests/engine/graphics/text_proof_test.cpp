/*
 * Lays out short texts in boxes of a given size and checks the font size, overflow and missing
 * glyphs that the proof reports.
 */
#include "engine/graphics/text/text_proof.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(TextProof, TellsOfShrinkingOverflowAndACharacterThatNoFontHas) {
  const TextStyle style{.size = 40, .minSize = 20};
  const TextProof roomy = TextProof::Of("Привет 家 บ้าน بيت", style, {900, 80}, "en");
  EXPECT_EQ(roomy.fontSize, 40);
  EXPECT_FALSE(roomy.overflows || roomy.lacksGlyphs);

  // Each character is about as wide as the font size: 120 / 4 = 30 fits, while 60 / 4 = 15 lies
  // below the least size of 20.
  EXPECT_NEAR(TextProof::Of("家家家家", style, {120, 80}, "ja").fontSize, 30, 1);
  EXPECT_TRUE(TextProof::Of("家家家家", style, {60, 80}, "ja").overflows);
  EXPECT_TRUE(TextProof::Of("a\U0010FFF0", style, {900, 80}, "en").lacksGlyphs);
}

TEST(TextProof, AKoreanWordShrinksRatherThanBreaks) {
  const TextStyle style{.size = 40, .wrap = true};
  EXPECT_LT(TextProof::Of("안녕하세요", style, {120, 200}, "ko").fontSize, 30);
  EXPECT_EQ(TextProof::Of("안녕 하세요", style, {120, 200}, "ko").fontSize, 40);
}

}  // namespace
}  // namespace nestwell
