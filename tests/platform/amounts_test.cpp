#include "platform/text/amounts.h"

#include <clocale>

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(Amounts, PricesAndCountsTakeTheLanguagesFormWhateverTheProcessLocale) {
  // A process locale with a comma for decimals must change nothing.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    const char* code;
    std::int64_t cents;
    const char* price;
    const char* count;
  };
  for (const auto& [code, cents, price, count] : {
           Case{"en-US", 199, "$1.99", "1,200"}, Case{"fr-BE", 199, "1,99\u00a0$", "1\u00a0200"},
           Case{"de-DE", 10999, "109,99\u00a0$", "1.200"}, Case{"pt-BR", 99, "US$\u00a00,99", "1.200"},
           Case{"ja", 5, "$0.05", "1,200"},
           Case{"xx", 123456, "$1,234.56", "1,200"},  // an unknown language reads as English
       }) {
    EXPECT_EQ(Amounts::Price(cents, code), price) << code;
    EXPECT_EQ(Amounts::Count(1200, code), count) << code;
  }
  EXPECT_EQ(Amounts::Count(-1234567, "ru"), "-1\u00a0234\u00a0567");
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace nestwell
