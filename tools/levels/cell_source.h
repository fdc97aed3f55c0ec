#pragma once

#include <optional>
#include <string_view>

#include "levels/source_line.h"
#include "match3/design/slot_settings.h"

namespace nestwell::Levels {

/// What one word of a board says about its cell.
struct CellSource {
  SlotSettings slot;
  /// Anchored at this cell.
  std::optional<SlotContent> bigObject;
  bool wallLeft = false;
  bool wallBelow = false;
  /// The numbers that tie a teleport to its far end, and an extended generator to its line.
  std::optional<int> teleportIn;
  std::optional<int> teleportOut;
  std::optional<int> source;

  /// Mistakes are blamed on `line`.
  static CellSource Parse(std::string_view word, const SourceLine& line);
};

}  // namespace nestwell::Levels
