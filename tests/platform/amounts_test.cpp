#include "platform/text/amounts.h"

#include <clocale>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/graphics/typesetter.h"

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
    const char* thousands;  // 1200: Spanish and Polish group only from five digits
    const char* more;       // 12000
  };
  for (const auto& [code, cents, price, thousands, more] : {
           Case{"en-US", 199, "$1.99", "1,200", "12,000"},
           Case{"fr-BE", 199, "1,99\u00a0$US", "1\u202f200", "12\u202f000"},
           Case{"de-DE", 10999, "109,99\u00a0$", "1.200", "12.000"},
           Case{"es", 123456, "1234,56\u00a0US$", "1200", "12.000"},
           Case{"pl", 199, "1,99\u00a0USD", "1200", "12\u00a0000"},
           Case{"pt-BR", 99, "US$\u00a00,99", "1.200", "12.000"},
           Case{"ru", 199, "1,99\u00a0$", "1\u00a0200", "12\u00a0000"},
           Case{"ar", 199, "\u200f1.99\u00a0US$\u200e", "1,200",
                "12,000"},  // the Western digits that the game chose
           Case{"ja", 5, "$0.05", "1,200", "12,000"},
           Case{"xx", 123456, "$1,234.56", "1,200", "12,000"},  // an unknown language reads as English
       }) {
    EXPECT_EQ(Amounts::Price(cents, code), price) << code;
    EXPECT_EQ(Amounts::Count(1200, code), thousands) << code;
    EXPECT_EQ(Amounts::Count(12000, code), more) << code;
  }
  std::setlocale(LC_ALL, before.c_str());
}

TEST(Amounts, AnArabicPriceKeepsItsCurrencyWhole) {
  // Drawn right to left, "1.99 US$" reads "US$ 1.99": its leftmost ink is the U, never a stray "$".
  const std::string price = Amounts::Price(199, "ar");
  const TextStyle style{.size = 40, .minSize = 40};
  const TextPicture whole = Typesetter::Render(price, style, {600, 60}, 1);
  const TextPicture without_dollar = Typesetter::Render(price, style, {600, 60}, 1, 8);
  ASSERT_EQ(without_dollar.rect, whole.rect);
  float ink_at_left = 0;
  for (float v = 0; v < 1; v += 0.02f) ink_at_left += without_dollar.sprite.ColorAt({0.02f, v}).a;
  EXPECT_GT(ink_at_left, 0) << "the \"$\" is drawn apart from \"US\"";
}

TEST(Amounts, NegativeNumbersToTheLimitsKeepTheirSign) {
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(Amounts::Count(kLeast, "en-US"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Amounts::Count(-1234567, "ru"), "-1\u00a0234\u00a0567");
  EXPECT_EQ(Amounts::Price(-5, "en-US"), "-$0.05");
  EXPECT_EQ(Amounts::Price(kLeast, "en-US"), "-$92,233,720,368,547,758.08");
}

}  // namespace
}  // namespace nestwell
