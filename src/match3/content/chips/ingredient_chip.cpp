/*
 * Brings ingredients into play and takes them off at the exits. IngredientReaction finds the
 * ingredients that stand on an IngredientHolder and hits them; elsewhere Hit does nothing and
 * returns 0. Destroying records matchDate in the shared lastDestroyDate, which GenerationCondition
 * reads to hold back the next one.
 */
#include "match3/content/chips/ingredient_chip.h"

#include "engine/core/random.h"
#include "match3/board/slot.h"
#include "match3/content/generators/generation_masks.h"
#include "match3/content/goals/ingredients_goal.h"
#include "match3/design/slot_settings.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// The chance that a generator holds back an ingredient that is due.
constexpr float kReluctance = 0.4f;
constexpr double kSecondsToLeave = 1;

}  // namespace

bool IngredientChip::IsTagVisible(const SlotSettings& settings) {
  const SlotContent* generator = settings.GetSlotContent("Generator");
  return generator && (*generator)[GeneratedWithCondition::KeyFor("Ingredient")].Bool();
}

int IngredientChip::Hit(const HitContext& hit) {
  return slot && slot->GetModifier<IngredientHolder>() ? InertChip::Hit(hit) : 0;
}

Task IngredientChip::Destroying() {
  lastDestroyDate = SessionInfo::current->rule->matchDate;
  return InertChip::Destroying();
}

// All of these must hold: an unfinished goal, fewer ingredients on the board than activeCount, a
// matchDate later than the last departure, and a lucky draw. One that leaves at date 7 blocks new
// ones while the date is still 7.
bool IngredientChip::GenerationCondition() const {
  const auto goal = SessionInfo::current->GetGoal<IngredientsGoal>();
  return goal && !goal->IsComplete() && Count<IngredientChip>() < IngredientsGoal::activeCount &&
         lastDestroyDate < SessionInfo::current->rule->matchDate && Random::Game().Value() > kReluctance;
}

bool IngredientChip::IsCompatibleWithGoal(const ILevelGoal& goal) const { return goal.Is<IngredientsGoal>(); }

bool IngredientHolder::IsTagVisible(const SlotSettings& settings) {
  return settings.HasContent("IngredientHolder");
}

bool IngredientHolder::IsCompatibleWithGoal(const ILevelGoal& goal) const {
  return goal.Is<IngredientsGoal>();
}

Task IngredientReaction::React() {
  // Cleared on every run, even when no exit is occupied, so an old departure stops holding back
  // the generators.
  IngredientChip::lastDestroyDate = 0;
  const auto exits = ILiveContent::GetAll<IngredientHolder>([](const IngredientHolder& exit) {
    return exit.isActiveContent() && Is<IngredientChip>(exit.slot->chip());
  });
  if (exits.empty()) co_return;
  for (const auto& exit : exits) exit->slot->chip()->Hit(HitContext(HitReason::Reaction));
  // The hits are all dealt before this yield; the pause runs only once the reaction is resumed.
  co_yield ReactionResult::GravityAndRepeate;
  co_await Seconds(kSecondsToLeave);
}

}  // namespace nestwell
