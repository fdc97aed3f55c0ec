/*
 * Turns hits away while live dirt lies on any of its cells. Once destroyed, it leaves the cells,
 * changes the sorting of its picture, plays its animation and then hands the picture to the goal,
 * if the session has one.
 */
#include "match3/content/modifiers/gummy_bear.h"

#include "engine/view/sprite_renderer.h"
#include "gamecore/utils.h"
#include "match3/content/goals/gummy_bear_goal.h"
#include "match3/content/modifiers/dirt.h"
#include "match3/session/session_info.h"

namespace nestwell {

void GummyBear::Describe(Schema& schema) {
  IBigModifier::Describe(schema);
  schema.Field("cleanSorting", cleanSorting);
  schema.Field("size", size);
}

int GummyBear::Hit(const HitContext& hit) {
  const bool buried = Utils::Contains(slots, [](const Ref<Slot>& cell) {
    const Dirt* dirt = cell->GetModifier<Dirt>();
    // Dirt that is already being destroyed counts as gone, so its closing animation does not
    // protect the bear.
    return dirt && !dirt->destroying();
  });
  return buried ? 0 : IBigModifier::Hit(hit);
}

Task GummyBear::Destroying() {
  // The cells are released before the first wait, so they are free while the animation plays.
  for (const Ref<Slot>& cell : slots) cell->DetachContent(*this);
  const Ref<Node> picture = GetNode().Find("Icon");
  const Ref<SpriteRenderer> icon = picture ? picture->Get<SpriteRenderer>() : nullptr;
  if (icon) cleanSorting.ApplyTo(*icon);
  co_await Perform("Destroying");
  if (const auto goal = SessionInfo::current->GetGoal<GummyBearGoal>(); goal && icon) {
    goal->CollectionEffect(*this, *icon);
  }
}

bool GummyBear::IsCompatibleWithGoal(const ILevelGoal& goal) const { return goal.Is<GummyBearGoal>(); }

}  // namespace nestwell
