#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/maths/grid.h"

namespace nestwell::Levels {

/// A shape or a pattern of `assets/levels/recipes/`: one character for each cell of the field.
struct Figure {
  static constexpr int kSide = 9;

  /// From the bottom.
  std::vector<std::string> rows;

  /// All of one kind, in the files' order. Throws `FormatError` for a kind that there is none of.
  static std::span<const Figure> OfKind(std::string_view kind);

  /// The figure repeats upward.
  char At(int2 cell) const { return rows[cell.y % rows.size()][cell.x]; }
  Figure UpsideDown() const { return {{rows.rbegin(), rows.rend()}}; }
};

}  // namespace nestwell::Levels
