#pragma once

#include <optional>
#include <unordered_set>

#include "match3/board/level_extension.h"

namespace nestwell {

/// Walls between cells, through which chips neither swap nor fall. Its node's `BorderRenderer` draws them.
class Wall final : public ILevelExtension {
 public:
  /// A cell's flags for a wall on its left edge, and on its bottom edge.
  static constexpr std::string_view vertKey = "v";
  static constexpr std::string_view horizKey = "h";

  using Cells = std::unordered_set<int2>;

  struct Edge {
    int2 owner;
    bool vertical = false;
  };

  /// The edge on that straight side of a cell; none unless there is a cell beyond it.
  static std::optional<Edge> GetCoord(int2 cell, Side side, const Cells& cells);
  static bool IsWall(int2 cell, Side side, const Cells& cells, const LevelExtensionInfo& settings);

  void Setup(LevelExtensionInfo& settings) override;
};

}  // namespace nestwell
