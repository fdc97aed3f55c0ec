/*
 * Strikes many cells at once with projectiles, whether the bomb goes off alone or is mixed.
 * Destroying is a mix without a partner, so both take the same path: choose a colour, collect the
 * targets, then fire at each. The hits themselves happen in PlantAndHit, when each projectile
 * arrives, and Mixing does not wait for them.
 */
#include "match3/content/bombs/node_bomb.h"

#include "engine/core/schema.h"
#include "level/gui_script.h"
#include "match3/board/slot.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/session/session_info.h"
#include "platform/saves/prefs.h"

namespace nestwell {
namespace {

/// How long a planted bomb is seen before it goes off.
constexpr double kFuseSeconds = 0.3;

}  // namespace

void NodeBomb::Describe(Schema& schema) {
  BombChip::Describe(schema);
  schema.Field("mixingPriority", mixingPriority);
  schema.Field("rocketEffect", rocketEffect);
}

void NodeBomb::OnStart() {
  if (slot && gui_script::ins && gui_script::ins->headStartBoosterSlot == slot->Name()) MarkAsHeadStart();
}

void NodeBomb::OnKill() {
  BombChip::OnKill();
  // One that only goes with its board is still there when the level is resumed.
  if (!isHeadStartFireballBooster || !destroying()) return;
  Prefs::SetString(kHeadStartSlotKey, "");
  if (gui_script::ins) gui_script::ins->headStartBoosterSlot.clear();
}

Task NodeBomb::Destroying() {
  co_await Mixing(nullptr);
  co_await ClipEnd();
}

Task NodeBomb::Mixing(Ref<IChip> secondChip) {
  const Vec2 origin = GetNode().Position();
  Perform("Destroying");
  // Must come before GetTargets, which compares the cells with this colour.
  targetColor = ChooseColor(secondChip);
  if (secondChip) IEffect::Show(destroyingEffect, origin, targetColor);

  // Only another kind of bomb is planted in the targets. For a plain chip or a second colour bomb,
  // `spread` stays null and PlantAndHit hits each cell at once.
  const bool spreads = secondChip && secondChip->Is<IBomb>() && !secondChip->Is<NodeBomb>();
  const Ref<IChip> spread = spreads ? secondChip->original()->Get<IChip>() : nullptr;

  auto targets = GetTargets(secondChip);
  // The cells of the mix itself get no projectile.
  std::erase(targets, slot);
  if (secondChip) std::erase(targets, secondChip->slot);
  const HitContext hit(std::move(targets), HitReason::Matching);
  for (const Ref<Slot>& cell : hit.group) {
    StrikeEffect::Fire(rocketEffect, origin, *cell, targetColor)->onReachCoroutine =
        PlantAndHit(cell, spread, targetColor, hit, kFuseSeconds);
  }
  co_return;
}

// The bomb's own colour comes first, then the partner's, then a random one. An uncoloured bomb
// mixed with a red chip strikes red.
ItemColor NodeBomb::ChooseColor(const Ref<IChip>& partner) const {
  if (ItemColorUtils::IsPhysicalColor(ColorOrUnknown())) return ColorOrUnknown();
  if (partner && ItemColorUtils::IsPhysicalColor(partner->ColorOrUnknown())) return partner->ColorOrUnknown();
  return SessionInfo::current->RandomColor();
}

std::vector<Ref<Slot>> NodeBomb::GetTargets(const Ref<IChip>& partner) {
  const bool everything = nestwell::Is<NodeBomb>(partner);
  return Slot::ActiveWhere([&](const Slot& cell) {
    return everything ? nestwell::Is<IDestroyable>(cell.GetCurrentContent()) : cell.color() == targetColor;
  });
}

std::vector<Ref<Slot>> NodeGrayBomb::GetTargets(const Ref<IChip>& partner) {
  // Replaces the colour that Mixing chose, as `color()` is Unknown here and would not lead to the
  // painted one.
  targetColor = PaintedColor();
  return NodeBomb::GetTargets(partner);
}

}  // namespace nestwell
