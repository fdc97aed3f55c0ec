/*
 * Counts down the ingredients still to bring as each is destroyed. The counts are static, so
 * SetInfo() overwrites them for the whole program and other code can read them without a goal
 * object; this works only with one such goal at a time.
 */
#include "match3/content/goals/ingredients_goal.h"

#include "engine/core/schema.h"
#include "match3/board/slot.h"
#include "match3/content/chips/ingredient_chip.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr int kWayDownWorth = 10;

}  // namespace

void IngredientsGoal::Describe(Schema& schema) {
  CounterGoal::Describe(schema);
  schema.Field("collectionEffect", collectionEffect);
}

void IngredientsGoal::SetInfo(LevelGoalInfo& info, SessionInfo& /*session*/) {
  targetCount = info[targetCount_parameter].Int();
  activeCount = info[activeCount_parameter].Int();
  Project::onSlotContentDestroyed.Connect(this, &IngredientsGoal::Collect);
}

void IngredientsGoal::Collect(Ref<ISlotContent> content) {
  if (!content->Is<IngredientChip>()) return;
  CollectionEffect::Collect(collectionEffect, *content, _counter, *this, [this] {
    // The count drops in the callback, so IsComplete() can't turn true before the effect runs it.
    --targetCount;
    Control();
  });
}

// Favours slots that have an ingredient somewhere above them in the same column, since clearing
// them lets it sink. With an ingredient at y = 5, the slots at y = 0 to 4 are worth 10; several
// ingredients add nothing more, and gaps in the column are skipped.
int IngredientsGoal::GetAssess(const Slot& slot) const {
  for (int y = slot.y() + 1; y < SessionInfo::current->design->height(); ++y) {
    const Ref<Slot> above = Slot::HasSlot(slot.x(), y);
    if (above && above->chip() && above->chip()->Is<IngredientChip>()) return kWayDownWorth;
  }
  return 0;
}

std::string IngredientsGoal::TargetText(const LevelDesign& /*design*/, const LevelGoalInfo& info) const {
  return std::to_string(info[targetCount_parameter].Int());
}

// targetCount is written as it stands now, so progress is kept.
void IngredientsGoal::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, targetCount_parameter, targetCount);
  XmlFields::Write(element, activeCount_parameter, activeCount);
}

void IngredientsGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
  for (const char* name : {targetCount_parameter, activeCount_parameter}) {
    info[name].SetInt(XmlFields::Int(element, name));
  }
}

}  // namespace nestwell
