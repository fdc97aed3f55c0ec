/*
 * Breaks ice beside matched chips and lets it spread when none has broken. Destroying raises the
 * shared `crushed` flag, and IceReaction::React reads it at its next turn to decide whether to
 * freeze another chip.
 */
#include "match3/content/blocks/ice.h"

#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/content/neighbours.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/session/project.h"

namespace nestwell {

void Ice::Describe(Schema& schema) {
  IBlock::Describe(schema);
  schema.Field("slotRenderer", slotRenderer);
}

void Ice::Initialize() {
  IBlock::Initialize();
  Project::onSlotContentPrepareToDestroy.Connect(this, &Ice::OnChipDestroyed);
}

void Ice::OnChipDestroyed(Ref<ISlotContent> content) {
  Neighbours::HitIfMatchedBeside(*this, *content, Neighbours::Stones::DoNotCount);
}

Task Ice::Grow() {
  // Lets the clip that is playing finish before the shared picture takes in the new ice.
  co_await ClipEnd();
  Rebuild();
}

Task Ice::Destroying() {
  crushed = true;
  Rebuild();
  co_await Perform("Destroying");
}

Task IceReaction::React() {
  // Reads and clears the flag in one step, so broken ice holds off a single turn.
  if (std::exchange(Ice::crushed, false)) co_return;
  const Ref<Slot> cell = Utils::GetRandom(Neighbours::OpenTo<Ice>([](const IChip&) { return true; }));
  if (!cell) co_return;
  FieldAssistant::main->Add<Ice>(cell);
  co_yield ReactionResult::Gravity;
}

}  // namespace nestwell
