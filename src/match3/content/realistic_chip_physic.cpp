/*
 * Chooses the next cell for a falling chip. When gravity starts, a walk from the chip sources
 * marks the cells that can be supplied straight along the falling links. GetFallingSlot then
 * prefers the cell straight below and otherwise tries both diagonals, which mostly leave marked
 * cells to their own supply. The marks hold until the next gravity phase begins.
 */
#include "match3/content/realistic_chip_physic.h"

#include "engine/core/random.h"
#include "match3/board/slot.h"
#include "match3/content/generators/chip_source.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

bool HoldsFreeChip(const Ref<Slot>& cell) { return cell && cell->chip() && !cell->block; }

bool HoldsRestingChip(const Ref<Slot>& cell) { return HoldsFreeChip(cell) && !cell->chip()->falling; }

/// Whether a wall stands in the way of one step to `first` and one to `second`.
bool IsWalled(const Slot& from, Side first, Side second) {
  // Without a corner cell there is no wall to speak of, so that way counts as open.
  const Ref<Slot> corner = Slot::HasSlot(from.position + first);
  return corner && (!from[first] || !(*corner)[second]);
}

}  // namespace

bool RealisticChipPhysic::GeneratorChecker(const ISlotModifier& modifier) {
  return modifier.Is<ChipSource>();
}

void RealisticChipPhysic::Initialize() {
  straightSlots.clear();
  Project::onPlayingModeChanged.Connect(nullptr, [this](PlayingMode mode) { OnStartFalling(mode); });
  // A level begins in the gravity mode without announcing it.
  Project::onLevelStart.Connect(nullptr, [this] { OnStartFalling(PlayingMode::Gravity); });
}

void RealisticChipPhysic::OnStartFalling(PlayingMode mode) {
  if (mode != PlayingMode::Gravity) return;
  straightSlots.clear();
  std::vector<Ref<Slot>> opened;
  for (const auto& [position, cell] : Slot::all) {
    if (cell->CheckModifier(GeneratorChecker)) opened.push_back(cell);
  }
  while (!opened.empty()) {
    const Ref<Slot> cell = opened.back();
    opened.pop_back();
    // A blocked cell is neither marked nor passed, so cells that are reached only through it stay
    // open to diagonal falls. The failed insert stops the walk at cells already seen, even if
    // links form a loop.
    if (!cell || cell->block || !straightSlots.insert(cell->position).second) continue;
    for (const auto& [side, next] : cell->falling) opened.push_back(next);
  }
}

Ref<Slot> RealisticChipPhysic::GetFallingSlot(const Slot& current) {
  const auto link =
      std::ranges::find_if(current.falling, [](const auto& each) { return each.second != nullptr; });
  if (link == current.falling.end()) return {};
  const auto& [down, below] = *link;
  if (IsAvailableForFalling(below)) return below;
  // The chip below is still on its way, so this one waits for room instead of slipping aside.
  if (below->chip() && below->chip()->falling) return {};

  // Locked means that resting chips hold this cell from below and from above.
  const bool locked = HoldsRestingChip(below) && HoldsRestingChip(current[Utils::MirrorSide(down)]);
  const Ref<Slot> one = Diagonal(current, locked, down, 1);
  const Ref<Slot> other = Diagonal(current, locked, down, -1);
  // With both sides open chance decides; with one open, that one is taken.
  return one && (!other || Random::Game().Value() > 0.5f) ? one : other;
}

Ref<Slot> RealisticChipPhysic::Diagonal(const Slot& current, bool locked, Side down, int hand) const {
  // Hand is 1 or -1 and picks the side: one turn from down gives the diagonal, two give the cell
  // beside.
  const Side aside = Utils::RotateSide(down, 2 * hand);
  const Ref<Slot> target = current[Utils::RotateSide(down, hand)];
  const Ref<Slot> beside = current[aside];
  // The cell beside lies straight above the target, so a free chip there has the first claim to
  // it.
  if (!IsAvailableForFalling(target) || HoldsFreeChip(beside)) return {};
  // The diagonal can be passed by going down first or aside first, and only walls on both ways
  // close it.
  if (IsWalled(current, down, aside) && IsWalled(current, aside, down)) return {};
  // Nothing can drop into the target from a missing or blocked cell, so the marks and the lock are
  // not asked.
  if (!beside || beside->block) return target;
  return locked || straightSlots.contains(target->position) ? nullptr : target;
}

}  // namespace nestwell
