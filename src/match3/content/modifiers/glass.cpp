/*
 * Shows the layers that are left by picking a matching frame and pane, both at setup and after
 * each lost layer.
 */
#include "match3/content/modifiers/glass.h"

#include "engine/core/schema.h"
#include "engine/view/sprite_renderer.h"
#include "match3/rules/goals/collection_goal.h"

namespace nestwell {

void Glass::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("sprites", sprites);
  schema.Field("glasses", glasses);
  schema.Field("renderer", renderer);
  schema.Field("glass", glass);
}

void Glass::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) { Show(layer = LayerFrom(info)); }

void Glass::OnChangeLayer(int new_layer) {
  Perform("LayerDown");
  Show(new_layer);
}

void Glass::Show(int layers) {
  // Layers count from 1 and the arrays from 0, so 3 layers show entry 2. The number must lie
  // between 1 and kLayers, since 0 would index before the start.
  renderer->sprite = sprites[layers - 1];
  glass->sprite = glasses[layers - 1];
}

Task Glass::Destroying() { co_await Perform("Destroying"); }

bool Glass::IsCompatibleWithGoal(const ILevelGoal& goal) const {
  return goal.Is<CollectionGoal>() && EqualContent(goal.As<CollectionGoal>()->target);
}

}  // namespace nestwell
