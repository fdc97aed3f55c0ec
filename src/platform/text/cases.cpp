/*
 * Converts to ICU's UTF-16 and back around a locale-aware mapping, which may lengthen the text.
 */
#include "platform/text/cases.h"

#include "platform/text/icu_locale.h"

namespace nestwell::Cases {

std::string Upper(std::string_view text, std::string_view language_code) {
  return IcuText::Utf8(IcuText::Unicode(text).toUpper(IcuText::LocaleOf(language_code)));
}

}  // namespace nestwell::Cases
