#pragma once

#include <string_view>

/// What the game is called, and by whom.
namespace nestwell::Product {

inline constexpr std::string_view kName = "Nestwell";
inline constexpr std::string_view kCompany = "The Nestwell team";
std::string_view Version();

}  // namespace nestwell::Product
