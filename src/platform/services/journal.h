#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Files of JSON lines in the data folder, where the desktop records what a phone would hand to a service.
/// Writing never fails towards the caller. A journal that grows large is renamed and begun again.
namespace nestwell::Journal {

using Field = std::pair<std::string_view, std::variant<bool, int, double, std::string_view>>;

/// Adds a line to `<name>.jsonl`: the time in UTC, then the fields in order.
void Append(std::string_view name, std::initializer_list<Field> fields);

/// Its lines, oldest first.
std::vector<std::string> Read(std::string_view name);

}  // namespace nestwell::Journal
