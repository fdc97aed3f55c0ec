/*
 * Replaces the falling directions of each slot with those the level flags, lets the slot work out
 * where they lead, then puts an arrow on it for the ones to be shown.
 */
#include "match3/content/extensions/anti_gravitation.h"

#include "engine/core/schema.h"
#include "match3/board/slot.h"

namespace nestwell {

void AntiGravitation::Describe(Schema& schema) { schema.Field("arrow", arrow); }

void AntiGravitation::Setup(LevelExtensionInfo& settings) {
  for (const auto& [position, slot] : Slot::all) {
    slot->falling.Clear();
    const SlotExtension* flags = settings.GetSlot(position);
    for (const Side side : Utils::straightSides) {
      if (flags && (*flags)[EnumName(side)].Bool()) slot->falling.Set(side, nullptr);
    }
    slot->CulculateFallingSlot();

    for (const auto& [side, target] : slot->falling) {
      // The flagged directions were entered with null targets, so this test has to come after
      // `CulculateFallingSlot`.
      if (!arrow || !target || side == Side::Bottom) continue;
      const Ref<Node> mark = arrow->Instantiate(slot->GetNode());
      mark->rotation = Utils::ToAngle(side);
      mark->SetActive(true);
    }
  }
}

}  // namespace nestwell
