/*
 * Feeds the parser documents it must refuse, comparing each message with its line number, and then
 * one it must accept, for which Parse returns nothing.
 */
#include "platform/text/xml.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(Xml, RefusesWhatIsUnsafeOrMalformedAndNamesTheLine) {
  std::string deep = "\n";
  for (const char* tag : {"<a>", "</a>"}) {
    for (int i = 0; i < 100'000; ++i) deep += tag;
  }
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: No document element found"},
      {"<a>\n<b>\n</a>", "line 3: Start-end tags mismatch"},
      {"\n<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
       "line 2: A document type is not allowed"},
      {deep, "line 2: Elements are nested too deeply"},
      {std::string(Xml::kMaxBytes + 1, ' '), "line 1: the document is larger than 16777216 bytes"},
  };
  // One document serves every case, so each refusal must also leave it empty.
  pugi::xml_document document;
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(Xml::Parse(text, document), message);
    EXPECT_FALSE(document.first_child());
  }
  ASSERT_FALSE(Xml::Parse("<a t='1&lt;2'>\n  <b/>\n</a>", document));
  // Indentation between elements is dropped, quotes become double, and the "<" in the attribute is
  // escaped again.
  EXPECT_EQ(Xml::ToString(document), R"(<a t="1&lt;2"><b/></a>)");
}

}  // namespace
}  // namespace nestwell
