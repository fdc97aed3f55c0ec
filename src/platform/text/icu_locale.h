#pragma once

#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

/// The bridge between the game's UTF-8 texts and language codes and ICU's own types, for the text services
/// of this folder alone.
namespace nestwell::IcuText {

/// The language whose code the game gives ("fr-BE", "ar"), writing the Western digits that the game shows in
/// every language; an unknown code reads as English, so a text never depends on the process's locale.
icu::Locale LocaleOf(std::string_view code);

inline icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

inline std::string Utf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace nestwell::IcuText
