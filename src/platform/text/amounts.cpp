#include "platform/text/amounts.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

namespace nestwell::Amounts {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::int64_t kCentsPerDollar = 100;

/// How a language writes an amount; `pattern` holds the number as {}.
struct Form {
  std::string_view code;
  std::string_view decimal;
  std::string_view group;
  std::string_view pattern;
};

// Where a language's own shops write dollars in two ways, the one without a doubt about which dollar is kept.
constexpr std::array kForms = {
    Form{"en", ".", ",", "${}"},
    Form{"fr", ",", kNoBreakSpace, "{}\u00a0$"},
    Form{"de", ",", ".", "{}\u00a0$"},
    Form{"es", ",", ".", "{}\u00a0US$"},
    Form{"pt", ",", ".", "US$\u00a0{}"},
    Form{"it", ",", ".", "{}\u00a0USD"},
    Form{"ru", ",", kNoBreakSpace, "{}\u00a0$"},
    Form{"pl", ",", kNoBreakSpace, "{}\u00a0USD"},
    Form{"tr", ",", ".", "${}"},
    Form{"id", ",", ".", "US${}"},
    Form{"ja", ".", ",", "${}"},
    Form{"zh", ".", ",", "US${}"},
    Form{"ko", ".", ",", "US${}"},
    Form{"th", ".", ",", "US${}"},
    Form{"ar", ".", ",", "{}\u00a0US$"},
};

const Form& FormOf(std::string_view code) {
  const std::string_view language = code.substr(0, code.find('-'));
  for (const Form& form : kForms) {
    if (form.code == language) return form;
  }
  return kForms.front();
}

std::string Grouped(std::int64_t value, std::string_view group) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
    text += digits[i];
  }
  return text;
}

}  // namespace

std::string Price(std::int64_t cents, std::string_view language_code) {
  const Form& form = FormOf(language_code);
  const std::int64_t whole = cents / kCentsPerDollar;
  const auto part = static_cast<int>(std::llabs(cents % kCentsPerDollar));
  const std::string sign = cents < 0 && whole == 0 ? "-" : "";
  const std::string number = fmt::format("{}{}{}{:02}", sign, Grouped(whole, form.group), form.decimal, part);
  return fmt::format(fmt::runtime(form.pattern), number);
}

std::string Count(std::int64_t value, std::string_view language_code) {
  return Grouped(value, FormOf(language_code).group);
}

}  // namespace nestwell::Amounts
