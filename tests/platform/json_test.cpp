/*
 * Checks that parsing stops at a limit of size or depth, that a refusal names its cause, and that
 * brackets inside strings do not count as nesting.
 */
#include "platform/text/json.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(JsonText, RefusesWhatIsTooLargeOrMalformedAndNamesTheLine) {
  const std::string deep = "\n" + std::string(100'000, '[') + std::string(100'000, ']');
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1 is not valid JSON"},
      {"{\"a\": 1,\n\"b\": }", "line 2 is not valid JSON"},
      {deep, "line 2 nests values more than 64 deep"},
      {"[" + std::string(100, '{') + "]", "line 1 nests values more than 64 deep"},
      {"1e999", "a number is too large"},
  };
  nlohmann::json value;
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(JsonText::Parse(text, value), message) << text.substr(0, 20);
    // A refused text must leave no half-built value behind.
    EXPECT_TRUE(value.is_discarded());
  }
  // The ten digits and their two quotes make 12 bytes, over the limit of 8.
  EXPECT_EQ(JsonText::Parse("\"0123456789\"", value, {.bytes = 8}), "the text is larger than 8 bytes");
}

TEST(JsonText, KeepsBracketsInsideStringsAndNestingAtTheLimit) {
  const std::string at_limit = std::string(64, '[') + std::string(64, ']');
  const std::string quoted = R"({"a": "[[[[\"{{{{", "b": [1]})";
  nlohmann::json value;
  EXPECT_FALSE(JsonText::Parse(at_limit, value));
  // The object and the array in "b" make a depth of 2, just at the limit; counting the quoted
  // brackets would pass it.
  EXPECT_FALSE(JsonText::Parse(quoted, value, {.depth = 2}));
  EXPECT_EQ(value["a"], "[[[[\"{{{{");
  EXPECT_TRUE(JsonText::ParseOrDiscard<nlohmann::ordered_json>("[[[1]]]", {.depth = 2}).is_discarded());
}

}  // namespace
}  // namespace nestwell
