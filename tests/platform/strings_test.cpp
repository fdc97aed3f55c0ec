/*
 * Pins down the edge cases of the text helpers: empty fields, text that grows as it is replaced,
 * malformed UTF-8 and badly padded Base64.
 */
#include "platform/text/strings.h"

#include <gmock/gmock.h>

namespace nestwell {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Strings, SplitsAndReplacesAtTheEdges) {
  EXPECT_THAT(Strings::Split(",a,,", ','), ElementsAre("", "a", "", ""));
  EXPECT_THAT(Strings::SplitTrimmed(" ,a b , ,c", ','), ElementsAre("a b", "c"));
  // The replacement contains the searched text, so a search that went over its own output again
  // would never end.
  EXPECT_EQ(Strings::Replace("XX and XX", "XX", "XXX"), "XXX and XXX");
  EXPECT_EQ(Strings::PercentEncode("../é a?"), "..%2F%C3%A9%20a%3F");
}

TEST(Strings, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Strings::FromCodePoints(Strings::ToCodePoints("aя日🏠\0z"s)), "aя日🏠\0z"s);
  // An overlong two-byte form and a character cut off after two of its three bytes each give one
  // U+FFFD per byte, and the "!" between them survives.
  EXPECT_EQ(Strings::ToCodePoints("\xc0\xaf!\xe6\x97"), U"\uFFFD\uFFFD!\uFFFD\uFFFD");
}

TEST(Strings, Base64IsStrict) {
  EXPECT_EQ(Strings::ToBase64("\x01"), "AQ==");
  // The s suffix keeps embedded zero bytes, which a plain C string would cut off.
  for (const std::string& bytes : {""s, "\0"s, "\xff\0"s, "a longer run of bytes"s}) {
    EXPECT_EQ(Strings::FromBase64(Strings::ToBase64(bytes)), bytes);
  }
  for (const char* text : {"AQ=", "A===", "AQ=A", "A*AA"}) EXPECT_FALSE(Strings::FromBase64(text)) << text;
}

}  // namespace
}  // namespace nestwell
