#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace nestwell::inline Quorvin::inline GameCore::Utils {

/// Tells a saved text that was damaged or edited by hand. It is no secret, so readers still validate.
double CheckSum(std::string_view text);
/// The checksum as it is stored beside the text.
std::string CheckSumText(std::string_view text);

/// Without the prefix and the suffix, and with a space before each inner capital when asked.
std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                       bool add_spaces);
inline std::string NameFormat(std::string_view name) { return NameFormat(name, "", "", true); }

/// Fills "{0}", "{1}" and so on; anything else in braces stays as it is.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values);

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

std::u16string ToUtf16(std::string_view text);

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
