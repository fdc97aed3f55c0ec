#pragma once

#include <span>
#include <string_view>

namespace nestwell {
class LevelDesign;
}

namespace nestwell::Levels {

class Draft;

/// Something that a recipe can put into a level.
struct Mechanic {
  std::string_view word;
  /// The hand-made level that teaches it; no earlier one has it. 0 for what is part of the game from the
  /// start.
  int introduction;
  /// The original, goal or extension that shows that a design has it.
  std::string_view sign;
  /// Null for the depth, which is settled before anything is placed.
  void (*add)(Draft& draft, bool as_goal);

  bool IsIn(const LevelDesign& design) const;
};

std::span<const Mechanic> Mechanics();

}  // namespace nestwell::Levels
