/*
 * Has the one area renderer that these blockers share draw them at setup, and lists the slot
 * renderer in the schema.
 */
#include "match3/content/blocks/undead_blocker.h"

#include "match3/presentation/slot_renderer.h"

namespace nestwell {

void UndeadBlocker::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) {
  renderer.DrawOnce<UndeadBlocker>(slotRenderer);
}

void UndeadBlocker::Describe(Schema& schema) {
  IBlock::Describe(schema);
  schema.Field("slotRenderer", slotRenderer);
}

}  // namespace nestwell
