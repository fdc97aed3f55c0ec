#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text.h"
#include "platform/text/strings.h"

namespace nestwell {

/// The term in the player's language, with a time or a name `value` wherever it says "XX".
inline std::string TranslateWith(std::string term, std::string_view value) {
  return Strings::Replace(Term{std::move(term)}.Translated(), "XX", value);
}

/// A counted term (see `Messages`), chosen and worded by `count`.
inline std::string TranslateWith(std::string term, int count) { return Term{std::move(term)}.Counted(count); }

}  // namespace nestwell
