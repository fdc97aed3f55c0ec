#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text.h"
#include "platform/text/strings.h"

namespace nestwell {

/// The term in the player's language, with `value` wherever it says "XX".
inline std::string TranslateWith(std::string term, std::string_view value) {
  return Strings::Replace(Term{std::move(term)}.Translated(), "XX", value);
}

inline std::string TranslateWith(std::string term, int value) {
  return TranslateWith(std::move(term), std::to_string(value));
}

}  // namespace nestwell
