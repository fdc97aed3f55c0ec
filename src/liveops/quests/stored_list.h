#pragma once

#include <span>
#include <string_view>
#include <vector>

/// Lists of integers in the preference store: Base64 of the byte 1 and then four bytes each, lowest first.
namespace nestwell::StoredList {

/// Empty for a missing key and, with a warning, for a text that is no such list.
std::vector<int> Get(std::string_view key);
void Set(std::string_view key, std::span<const int> numbers);

}  // namespace nestwell::StoredList
