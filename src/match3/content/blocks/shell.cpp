/*
 * Throws a pearl onto a random plain chip at each hit. OnSetup gathers the cells around the block,
 * and a matched chip announced in one of them becomes a hit on the anchor cell, which leads back
 * to Hit.
 */
#include "match3/content/blocks/shell.h"

#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/content/neighbours.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

bool HoldsPlainChip(const Slot& cell) {
  return !cell.block && Is<IDefaultSlotContent>(cell.chip()) && !cell.chip()->destroying();
}

}  // namespace

void Shell::Describe(Schema& schema) {
  IBigBlock::Describe(schema);
  schema.Field("nodeEffect", nodeEffect);
  schema.Field("emitter", emitter);
  schema.Field("reference", reference);
}

void Shell::Initialize() {
  IBigBlock::Initialize();
  Project::onSlotContentPrepareToDestroy.Connect(this, &Shell::OnContentDestroyed);
}

void Shell::OnSetup(Slot& /*cell*/) {
  // The block's own cells are left out, so only chips outside it count.
  hitterSlots = Neighbours::Of(slots, [this](Slot& next) { return !Utils::Contains(slots, Ref(next)); });
}

void Shell::OnContentDestroyed(Ref<ISlotContent> content) {
  if (content->IsMatchedChip() && Utils::Contains(hitterSlots, content->slot)) slot->HitAndScore();
}

int Shell::Hit(const HitContext& hit) {
  // The throw does not depend on whether the base class then takes the hit.
  Perform("Hit");
  EditPearl();
  return IBigBlock::Hit(hit);
}

void Shell::EditPearl() {
  const Ref<Slot> cell = Utils::GetRandom(Slot::ActiveWhere(HoldsPlainChip));
  if (!cell) return;
  // Holds its own copies of the cell and the original, because with an effect it runs only when
  // the strike lands.
  const auto plant = [cell, pearl = reference] { FieldAssistant::main->Add(pearl, cell); };
  if (!nodeEffect || !emitter) return plant();
  StrikeEffect::Fire(nodeEffect, emitter->Position(), *cell)->onReach.Connect(cell.Get(), plant);
}

}  // namespace nestwell
