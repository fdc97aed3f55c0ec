#pragma once

#include "levels/source_line.h"
#include "match3/design/level_extension_info.h"

namespace nestwell::Levels {

/// The extension for a `dialogue` line and the actions below it.
LevelExtensionInfo ParseDialogue(const SourceLine& line);

}  // namespace nestwell::Levels
