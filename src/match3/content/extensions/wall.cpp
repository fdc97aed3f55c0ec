/*
 * Cuts the link between neighbouring slots wherever the level has a wall, then passes the walls to
 * the border renderer.
 */
#include "match3/content/extensions/wall.h"

#include "match3/board/slot.h"
#include "match3/presentation/border_renderer.h"

namespace nestwell {

std::optional<Wall::Edge> Wall::GetCoord(int2 cell, Side side, const Cells& cells) {
  if (!Utils::IsStraight(side) || !cells.contains(cell + side)) return std::nullopt;
  // The cell to the right of an edge, or above it, owns it. The right side of (2, 3) and the left
  // side of (3, 3) both give owner (3, 3), vertical.
  const bool beyond = side == Side::Right || side == Side::Top;
  return Edge{beyond ? cell + side : cell, Utils::X(side) != 0};
}

bool Wall::IsWall(int2 cell, Side side, const Cells& cells, const LevelExtensionInfo& settings) {
  const auto edge = GetCoord(cell, side, cells);
  const SlotExtension* flags = edge ? settings.GetSlot(edge->owner) : nullptr;
  return flags && (*flags)[edge->vertical ? vertKey : horizKey].Bool();
}

void Wall::Setup(LevelExtensionInfo& settings) {
  const std::vector<int2> positions = Slot::all.Keys();
  const Cells cells(positions.begin(), positions.end());
  std::vector<int2> vertical;
  std::vector<int2> horizontal;
  for (const auto& [position, slot] : Slot::all) {
    for (const Side side : Utils::straightSides) {
      if (!IsWall(position, side, cells, settings)) continue;
      // The loop meets a wall from both of its cells, so the link is cut in both directions.
      slot->nearSlot.Set(side, nullptr);
      // Only the owner's side is listed, so each wall is drawn once.
      if (side == Side::Left) vertical.push_back(position);
      if (side == Side::Bottom) horizontal.push_back(position);
    }
    slot->CulculateFallingSlot();
  }
  Get<BorderRenderer>()->Rebuild(std::move(vertical), std::move(horizontal));
}

}  // namespace nestwell
