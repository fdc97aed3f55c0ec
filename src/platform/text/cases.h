#pragma once

#include <string>
#include <string_view>

/// Capitals as the text's language writes them: every script's letters, Turkish "i" as "İ", German "ß" as
/// "SS". For the game's own names and keys, which are ASCII, `Strings::ToUpper` serves.
namespace nestwell::Cases {

std::string Upper(std::string_view text, std::string_view language_code);

}  // namespace nestwell::Cases
