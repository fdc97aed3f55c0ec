#pragma once

#include <map>
#include <optional>
#include <vector>

#include "match3/design/level_design.h"

namespace nestwell::Levels {

/// Where chips can fall on a design's board, once every block that can be broken is gone.
class Flow {
 public:
  /// The design must outlive it.
  explicit Flow(const LevelDesign& design);

  /// Null for a hole.
  const SlotSettings* At(int2 cell) const;
  /// Whether chips can ever be in the cell.
  bool IsOpen(int2 cell) const;
  /// The ways that the cell's chips are pulled. Under soda that turns from down to up as the level goes on.
  std::vector<Side> Pulls(int2 cell, bool under_soda = false) const;
  /// The next cell that way, over holes.
  std::optional<int2> Next(int2 cell, Side side) const;
  /// The cells that a chip can fall into from this one.
  std::vector<int2> Targets(int2 cell, bool under_soda = false) const;
  bool HasSoda() const;

 private:
  const LevelExtensionInfo* Extension(std::string_view name) const;
  bool IsWall(int2 cell, Side side) const;

  const LevelDesign& design_;
  std::map<int2, const SlotSettings*> cells_;
  std::vector<int2> closed_;
};

}  // namespace nestwell::Levels
