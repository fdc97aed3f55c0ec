/*
 * Checks that a number parses only when the whole text is one, blanks and a plus sign aside, and
 * fits its type.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
  EXPECT_EQ(Numbers::ParseInt(" +12\n"), 12);
  EXPECT_EQ(Numbers::ParseFloat(Numbers::ToString(0.1f)), 0.1f);
  // 2147483648 is one more than a 32-bit int holds.
  for (const char* text : {"", "+-1", "1.5", "12a", "2147483648"})
    EXPECT_FALSE(Numbers::ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
}

}  // namespace
}  // namespace nestwell
