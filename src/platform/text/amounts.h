#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Prices and counts as the player's language writes them: its decimal mark, its grouping of thousands and
/// where the currency goes. The form follows the language's code, never the process's locale, so the same
/// run reads the same on every machine.
namespace nestwell::Amounts {

/// A price in US cents: "$1.99" in English, "1,99 $" in French, "US$ 1,99" in Portuguese. A right-to-left
/// language's price ends in a left-to-right mark, which keeps its currency's letters and symbol together.
std::string Price(std::int64_t cents, std::string_view language_code);

/// A whole number with the language's thousands grouped: "1,200", "1 200", "1.200".
std::string Count(std::int64_t value, std::string_view language_code);

}  // namespace nestwell::Amounts
