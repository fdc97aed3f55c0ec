/*
 * Works out where chips can move by indexing a design's slots by position and listing the cells
 * that are shut for good. `Targets` brings the other queries together: it follows the pulls on a
 * cell, steps over holes, drops moves through walls and keeps open cells. The index points into
 * the design's slots, so none may be added or moved while a `Flow` is in use.
 */
#include "levels/flow.h"

#include "engine/core/names.h"
#include "gamecore/utils.h"
#include "levels/notation.h"

namespace nestwell::Levels {

Flow::Flow(const LevelDesign& design) : design_(design) {
  for (const SlotSettings& slot : design.slots) {
    cells_[slot.position] = &slot;
    const Mark* block = slot.block() ? MarkOf(*slot.block()) : nullptr;
    if (block && block->permanent) closed_.push_back(slot.position);
  }
  for (const BigObjectSettings& big : design.bigObjects) {
    const Mark* mark = MarkOf(big.content);
    if (!mark || !mark->permanent) continue;
    // A big object shuts its whole footprint: one of 2 by 2 closes four cells.
    for (const int2 cell : area{big.position, mark->size}.GetPoints()) closed_.push_back(cell);
  }
}

const SlotSettings* Flow::At(int2 cell) const {
  const auto found = cells_.find(cell);
  return found == cells_.end() ? nullptr : found->second;
}

bool Flow::IsOpen(int2 cell) const { return At(cell) && !Utils::Contains(closed_, cell); }

bool Flow::HasSoda() const {
  return Utils::Contains(design_.goals, [](const LevelGoalInfo& goal) { return goal.prefab == kSodaGoal; });
}

const LevelExtensionInfo* Flow::Extension(std::string_view name) const {
  const auto found = std::ranges::find(design_.extensions, name, &LevelExtensionInfo::prefab);
  return found == design_.extensions.end() ? nullptr : &*found;
}

std::vector<Side> Flow::Pulls(int2 cell, bool under_soda) const {
  const LevelExtensionInfo* gravity = Extension(kGravity);
  // Soda comes before gravity, so under it even a cell with arrows is pulled up.
  if (under_soda || !gravity) return {under_soda ? Side::Top : Side::Bottom};
  const SlotExtension* entry = gravity->GetSlot(cell);
  // Once there is a gravity extension, a cell without an entry is pulled nowhere, and one with
  // several sides set is pulled several ways.
  return Utils::Where(Utils::straightSides,
                      [entry](Side side) { return entry && (*entry)[EnumName(side)].Bool(); });
}

std::optional<int2> Flow::Next(int2 cell, Side side) const {
  for (int2 at = cell + side; design_.area().IsItInclude(at); at = at + side) {
    if (At(at)) return at;
  }
  return {};
}

bool Flow::IsWall(int2 cell, Side side) const {
  const LevelExtensionInfo* walls = Extension(kWalls);
  if (!walls || !At(cell) || !At(cell + side)) return false;
  // A wall is stored once, with the cell to its right or above it. The right side of (3, 2) is `v`
  // of (4, 2), and its top is `h` of (3, 3).
  const SlotExtension* owner = walls->GetSlot(side == Side::Right || side == Side::Top ? cell + side : cell);
  return owner && (*owner)[Utils::X(side) != 0 ? "v" : "h"].Bool();
}

std::vector<int2> Flow::Targets(int2 cell, bool under_soda) const {
  std::vector<int2> targets;
  // `cell` must not be a hole, as the slot is used without a null test.
  if (const SlotContent* teleport = At(cell)->GetSlotContent(kTeleport))
    targets.push_back((*teleport)["target"].Coordinate);
  for (const Side pull : Pulls(cell, under_soda)) {
    if (const auto next = Next(cell, pull); next && !IsWall(cell, pull)) targets.push_back(*next);
    if (design_.chipPhysic != "Realistic") continue;
    // These may lie off the board or be shut; the filter at the end drops them.
    for (const int turn : {-1, 1}) targets.push_back(cell + Utils::RotateSide(pull, turn));
  }
  return Utils::Where(targets, [this](int2 target) { return IsOpen(target); });
}

}  // namespace nestwell::Levels
