#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/campaign/mechanics.h"

namespace nestwell::Levels {

/// A line of `assets/levels/recipes/recipes.txt`: mechanics that go well together.
struct Recipe {
  struct Part {
    const Mechanic* mechanic;
    bool asGoal;
  };

  std::string name;
  int weight = 1;
  std::vector<Part> parts;

  static std::span<const Recipe> All();
  /// Throws `FormatError` for a name that is not there.
  static const Recipe& Named(std::string_view name);

  /// The level that teaches the last of its mechanics.
  int Introduction() const;
  /// A level source without moves, the same for the same seed on every machine. Throws `FormatError` for a
  /// seed whose pieces do not fit its shape.
  std::string Expand(int seed) const;
};

}  // namespace nestwell::Levels
