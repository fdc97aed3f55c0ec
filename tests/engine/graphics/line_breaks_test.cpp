// Where lines end, language by language: words kept whole by each language's rules, no lone character or two
// on the last line of Chinese and Japanese, Polish one-letter words kept with the next, and what Pango's own
// rules already did well left as it was.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/text/text_proof.h"

namespace nestwell {
namespace {

/// The lines of a text laid out in a box of this width, joined by "|".
std::string LinesOf(const std::string& text, std::string_view language, float width) {
  const TextStyle style{.size = 40, .minSize = 40, .wrap = true};
  const TextProof proof = TextProof::Of(text, style, {width, 1000}, language);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < proof.lineStarts.size(); ++i) {
    const std::size_t end = i + 1 < proof.lineStarts.size() ? proof.lineStarts[i + 1] : proof.plain.size();
    std::string line = proof.plain.substr(proof.lineStarts[i], end - proof.lineStarts[i]);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
  }
  return fmt::format("{}", fmt::join(lines, "|"));
}

TEST(LineBreaks, EndLinesWhereEachLanguageDoes) {
  struct Case {
    const char* language;
    const char* text;
    float width;
    const char* lines;
  };
  const Case cases[] = {
      // a word of two characters stays whole, and the last line takes more than two characters, less its stop
      {"zh", "四个相同的连成一线，就能得到直线炸弹。", 690, "四个相同的连成一线，就能得到|直线炸弹。"},
      {"zh", "四个拼成方块会变成火箭。消除它，它就飞向你最需要的地方。", 1090,
       "四个拼成方块会变成火箭。消除它，它就飞向你最需要|的地方。"},
      {"zh", "五个拼成L形或T形会变成炸弹，能清除周围的一切。", 700,
       "五个拼成L形或T形会变成炸弹，能清除|周围的一切。"},
      {"zh", "这些旧玻璃该换了。在玻璃上消除就能打碎它。", 810,
       "这些旧玻璃该换了。在玻璃上消除就能|打碎它。"},
      {"zh-TW", "這些舊玻璃該換了。在玻璃上消除就能打碎它。", 810,
       "這些舊玻璃該換了。在玻璃上消除就能|打碎它。"},
      {"zh", "谢谢你帮我们", 210, "谢谢你|帮我们"},
      // Japanese ends lines between phrases, and its last line too holds more than a character or two
      {"ja", "四つそろえるとラインボムができます。", 650, "四つそろえると|ラインボムができます。"},
      {"ja", "ガラスの上でそろえると割れます。", 570, "ガラスの上でそろえると|割れます。"},
      // Polish keeps a one-letter word with the word after it
      {"pl", "Cztery w kwadracie", 300, "Cztery|w kwadracie"},
      {"pl", "Ułóż trzy w rzędzie, a dostaniesz bombę", 500, "Ułóż trzy w rzędzie,|a dostaniesz bombę"},
      {"pl", "Wygraj kilka poziomów i otwórz skrzynię", 540, "Wygraj kilka poziomów|i otwórz skrzynię"},
      // and so does Russian
      {"ru", "Собери четыре в ряд, и получится молния.", 520, "Собери четыре в ряд,|и получится молния."},
      // and what the line rules did well stays: Korean at blanks, Thai between words, Arabic, English
      {"ko", "세 개를 맞추면 사라져요", 330, "세 개를 맞추면|사라져요"},
      {"th", "สวัสดีครับ ยินดีต้อนรับสู่บ้านใหม่", 420, "สวัสดีครับ ยินดีต้อนรับสู่|บ้านใหม่"},
      {"ar", "اجمع ثلاث قطع متشابهة لتختفي", 420, "اجمع ثلاث قطع|متشابهة لتختفي"},
      {"en", "Match three in a row to clear them", 420, "Match three in a row|to clear them"},
      // a count stays with what it counts
      {"ru", "Получи бесконечные жизни 1 раз", 700, "Получи бесконечные жизни|1 раз"},
      {"en", "Win 5 levels in a row", 150, "Win|5 levels|in a|row"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LinesOf(each.text, each.language, each.width), each.lines)
        << each.language << " at " << each.width;
  }
}

}  // namespace
}  // namespace nestwell
