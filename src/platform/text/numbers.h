#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same in every locale: a point for decimals and no grouping.
namespace nestwell::Numbers {

/// The whole text must be one finite number that fits; blanks around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3".
std::string ToString(int value);
std::string ToString(std::int64_t value);
std::string ToString(float value);
std::string ToString(double value);

}  // namespace nestwell::Numbers
