#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/color.h"

/// Colours by name, as the template files define them.
namespace nestwell::Palette {

void Define(std::string name, Color color);

/// A defined name, "white", "black", "clear", "#rrggbb" or "#rrggbbaa".
std::optional<Color> Find(std::string_view name);

/// Throws for a name that `Find` does not know.
Color Get(std::string_view name);

}  // namespace nestwell::Palette
