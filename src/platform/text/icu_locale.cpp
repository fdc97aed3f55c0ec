#include "platform/text/icu_locale.h"

#include <algorithm>
#include <array>

namespace nestwell::IcuText {
namespace {

/// The languages that the game is written in; any other code reads as English rather than as ICU's root.
constexpr std::array<std::string_view, 15> kKnownLanguages = {"en", "fr", "de", "es", "pt", "it", "ru", "ja",
                                                              "zh", "ko", "ar", "pl", "th", "id", "tr"};

}  // namespace

icu::Locale LocaleOf(std::string_view code) {
  const std::string_view language = code.substr(0, code.find('-'));
  if (std::ranges::find(kKnownLanguages, language) == kKnownLanguages.end()) return icu::Locale::getUS();
  // Arabic writes its own digits by default; the game's are the Western ones in every language.
  const std::string tag = std::string(code) + (language == "ar" ? "-u-nu-latn" : "");
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  return U_FAILURE(status) || locale.isBogus() ? icu::Locale::getUS() : locale;
}

}  // namespace nestwell::IcuText
