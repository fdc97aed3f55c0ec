#pragma once

#include <string_view>

#include "match3/design/level_design.h"

namespace nestwell::Levels {

/// The design that a level source describes (see docs/levels.md). Throws a `FormatError` that begins
/// "line N: ". Whether the level makes sense is for `Problems` to say.
LevelDesign ParseLevel(std::string_view text);

}  // namespace nestwell::Levels
