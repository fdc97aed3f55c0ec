#include "platform/text/amounts.h"

#include <fmt/format.h>
#include <unicode/numberformatter.h>

#include "platform/text/icu_locale.h"

namespace nestwell::Amounts {
namespace {

constexpr std::uint64_t kCentsPerDollar = 100;
constexpr std::string_view kLeftToRightMark = "\u200e";

/// The magnitude without negating: the most negative number has none of its own size.
std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

icu::number::LocalizedNumberFormatter FormatterOf(std::string_view language_code) {
  return icu::number::NumberFormatter::withLocale(IcuText::LocaleOf(language_code));
}

/// A decimal number, written out as ICU reads one, so that no amount passes through a double.
std::string Formatted(const icu::number::LocalizedNumberFormatter& formatter, const std::string& decimal) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = formatter.formatDecimal(decimal, status).toString(status);
  return U_SUCCESS(status) ? IcuText::Utf8(text) : decimal;
}

}  // namespace

std::string Price(std::int64_t cents, std::string_view language_code) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::CurrencyUnit dollars(u"USD", status);
  const std::uint64_t magnitude = Magnitude(cents);
  const std::string decimal = fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", magnitude / kCentsPerDollar,
                                          magnitude % kCentsPerDollar);
  std::string price = Formatted(FormatterOf(language_code).unit(dollars), decimal);
  // A Latin symbol that ends the price, as in Arabic's "1.99 US$", would otherwise take the direction of the
  // text around it and be drawn apart from its letters: "$US 1.99".
  if (IcuText::LocaleOf(language_code).isRightToLeft()) price += kLeftToRightMark;
  return price;
}

std::string Count(std::int64_t value, std::string_view language_code) {
  return Formatted(FormatterOf(language_code), fmt::format("{}{}", value < 0 ? "-" : "", Magnitude(value)));
}

}  // namespace nestwell::Amounts
