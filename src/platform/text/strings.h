#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text that ignore the locale.
namespace nestwell::Strings {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included; an empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// The same, with each piece trimmed and the empty ones dropped.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
bool Contains(std::string_view text, std::string_view part);

/// With every `from` replaced. The safe way to fill a placeholder in a translated text.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters change: for keys and names. A text that a player reads takes `Cases::Upper`.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A malformed byte reads as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view points);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Safe as one segment of a URL's path or one value of its query.
std::string PercentEncode(std::string_view text);

}  // namespace nestwell::Strings
