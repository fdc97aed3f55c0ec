#include "app/line_faults.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

/// A text laid out as written, with "|" where each line after the first begins.
TextProof Laid(std::string_view lines) {
  TextProof proof;
  proof.lineStarts.push_back(0);
  for (const char c : lines) {
    if (c == '|') {
      proof.lineStarts.push_back(proof.plain.size());
    } else {
      proof.plain.push_back(c);
    }
  }
  return proof;
}

TEST(LineFaults, SeeWhatANativeReaderWouldNotice) {
  struct Case {
    const char* language;
    const char* lines;
    const char* fault;  ///< the start of what the check says, or nothing
  };
  const Case cases[] = {
      {"zh", "四个相同的连成一线，就能得到直线炸|弹。", "splits the word \"炸弹\""},
      {"zh", "五个拼成L形或T形会变成炸弹，能清除周|围的一切。", "splits the word \"周围\""},
      {"zh", "在玻璃上消除就能打碎|它。", "leaves \"它。\" alone"},
      {"zh", "四个相同的连成一线，就能得到直线|炸弹。", "leaves \"炸弹。\" alone"},  // two, less the stop
      {"zh-TW", "在玻璃上消除就能打碎|它。", "leaves \"它。\" alone"},
      {"zh", "在玻璃上消除就能|打碎它。", ""},
      {"zh", "打碎|它。", ""},    // the line before is one word, which cannot move
      {"zh", "打碎\n|它。", ""},  // a line break that the text asks for
      {"zh", "谢谢|我们", ""},    // a short last line that is a whole line's worth
      {"ja", "ガラスの上でそろえると割れま|す。", "splits the word"},
      {"ja", "ガラスの上でそろえると|割れます。", ""},
      {"ko", "세 개를 맞추면 |다", ""},  // Korean lines end at blanks, however short
      {"pl", "Ułóż trzy w rzędzie, a |dostaniesz bombę", "leaves \"a\" at the end"},
      {"pl", "Cztery w |kwadracie", "leaves \"w\" at the end"},
      {"pl", "Cztery |w kwadracie", ""},
      {"pl", "Wygraj kilka poziomów i |otwórz", "leaves \"i\""},
      {"ru", "Собери четыре в ряд, и |получится молния.", "leaves \"и\""},
      {"ru", "Собери четыре в |ряд", "leaves \"в\""},
      {"ru", "Получи бесконечные жизни 1 |раз", "leaves \"1\""},
      {"en", "Match three in a |row", ""},  // English has no such rule
      {"en", "Match thr|ee", "splits the word \"three\""},
      {"th", "สวัสดีครับ ยินดีต้อน|รับ", "splits the word"},
      {"th", "สวัสดีครับ ยินดี|ต้อนรับ", ""},
  };
  for (const Case& each : cases) {
    const std::string fault = LineFault(Laid(each.lines), each.language);
    EXPECT_TRUE(std::string_view(each.fault).empty() ? fault.empty() : fault.starts_with(each.fault))
        << each.language << " " << each.lines << ": " << fault;
  }
}

}  // namespace
}  // namespace nestwell
