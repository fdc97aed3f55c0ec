/*
 * Passes a chip from its own cell to a target cell during the gravity phase. The target is looked
 * up from its coordinates at setup, and each update then checks that it can take a chip, that the
 * delay has passed and that the chip has nearly reached the centre. TeleportChip is static and
 * makes its own checks, so it does not rely on those of the update.
 */
#include "match3/content/modifiers/teleport.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "match3/board/chip_physic.h"
#include "match3/board/slot.h"
#include "match3/design/slot_settings.h"
#include "match3/design/xml_fields.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr const char* kTarget = "target";

bool IsNearCentre(const IChip& chip) {
  const Vec2 offset = chip.GetNode().LocalPosition();
  // Squares are compared to avoid a root. The radius is slot_offset divided by the root of 6, so
  // about 0.41 for an offset of 1.
  return Dot(offset, offset) <= Project::main->slot_offset * Project::main->slot_offset / 6;
}

}  // namespace

void Teleport::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("enter", enter);
  schema.Field("exit", exit);
  schema.Field("delay", delay);
}

bool Teleport::IsTagVisible(const SlotSettings& settings) { return settings.HasContent("Teleport"); }

void Teleport::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  target_postion = info[kTarget].Coordinate;
  target = Slot::HasSlot(target_postion);
  if (!target) {
    cell.DetachContent(*this);
    Kill();
  } else if (exit) {
    // The exit marker belongs to this teleport but hangs on the target's node, so it shows at the
    // far end.
    exit->SetParent(target->GetNode(), false);
  }
}

void Teleport::Serialize(pugi::xml_node element) const { XmlFields::Write(element, kTarget, target_postion); }

void Teleport::Deserialize(pugi::xml_node element, SlotContent& info) const {
  info[kTarget].Coordinate = XmlFields::Coordinate(element, kTarget);
}

void Teleport::OnUpdate() {
  if (!IChipPhysic::IsAvailableForFalling(target) || !slot->chip() || slot->block) return;
  if (!SessionInfo::IsBeingPlayed() || SessionInfo::current->rule->GetMode() != PlayingMode::Gravity) return;
  if (Time::Now() < lastTime + delay) return;
  // The time is noted before the centre test, so a chip that is still too far off also waits out
  // the delay: looked at at 10.00, it is next looked at from 10.15 on with the default.
  lastTime = Time::Now();
  if (!IsNearCentre(*slot->chip())) return;
  TeleportChip(*slot->chip(), *target);
  PlaySound("Drop");
}

void Teleport::TeleportChip(IChip& chip, Slot& destination) {
  if (!chip.slot || chip.destroying() || destination.chip()) return;
  // A block refuses the chip only if it cannot hold one.
  if (destination.block && !destination.block->CanItContainChip()) return;
  destination.SetChip(chip);
  // The offset is cleared at once, so the chip jumps instead of sliding across the board.
  chip.GetNode().SetLocalPosition({});
  // It counts as moving for one more frame, so the board does not settle between two jumps.
  chip.falling = true;
  chip.toLand = true;
}

}  // namespace nestwell
