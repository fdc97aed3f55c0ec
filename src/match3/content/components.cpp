/*
 * Registers the match-3 content with the engine: component types first, then board reactions, then
 * the provider of reactions and the chip physics. Some features are split between these groups,
 * with a component that holds the state and a reaction that moves it on, so both lines are needed
 * for the feature to work. The order of the components is for reading, while that of the reactions
 * affects play.
 */
#include "engine/core/component_types.h"
#include "gamecore/inheritors.h"
#include "match3/content/blocks/ice.h"
#include "match3/content/blocks/lock_block.h"
#include "match3/content/blocks/sandwich.h"
#include "match3/content/blocks/shell.h"
#include "match3/content/blocks/undead_blocker.h"
#include "match3/content/bombs/area_bomb.h"
#include "match3/content/bombs/line_bomb.h"
#include "match3/content/bombs/node_bomb.h"
#include "match3/content/bombs/rocket_chip.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/content/boosters/instant_boosters.h"
#include "match3/content/boosters/targeted_boosters.h"
#include "match3/content/chips/chip_animation_event.h"
#include "match3/content/chips/dynamite.h"
#include "match3/content/chips/ingredient_chip.h"
#include "match3/content/chips/pearl.h"
#include "match3/content/chips/simple_chip.h"
#include "match3/content/chips/stone_chip.h"
#include "match3/content/effects/animation_effect.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/content/effects/particle_effect.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/content/extensions/anti_gravitation.h"
#include "match3/content/extensions/wall.h"
#include "match3/content/generators/chips_provider.h"
#include "match3/content/generators/slot_generator.h"
#include "match3/content/generators/slot_generator_extended.h"
#include "match3/content/goals/color_collection_goal.h"
#include "match3/content/goals/flood_goal.h"
#include "match3/content/goals/gummy_bear_goal.h"
#include "match3/content/goals/ingredients_goal.h"
#include "match3/content/goals/stars_goal.h"
#include "match3/content/goals/timer_goal.h"
#include "match3/content/head_start/bomb_boost.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "match3/content/mixes/mixes.h"
#include "match3/content/modifiers/dirt.h"
#include "match3/content/modifiers/glass.h"
#include "match3/content/modifiers/gummy_bear.h"
#include "match3/content/modifiers/river.h"
#include "match3/content/modifiers/teleport.h"
#include "match3/content/modifiers/water.h"
#include "match3/content/realistic_chip_physic.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterContentComponents() {
  // In alphabetical order.
  Register<AnimationEffect>();
  Register<AntiGravitation>();
  Register<BigExplosionMix>();
  Register<BombBoost>();
  Register<BoosterAssistant>();
  Register<ChipAnimationEvent>();
  Register<CollectionEffect>();
  Register<ColorCollectionGoal>();
  Register<ColoredNodeBomb>();
  Register<CrossBomb>();
  Register<CrossExplosionMix>();
  Register<CrossGrayBomb>();
  Register<Dirt>();
  // Its countdown is not its own work: DynamiteReaction, registered below, lowers the layer.
  Register<Dynamite>();
  Register<ExtraMovesBooster>();
  Register<FireworkBooster>();
  Register<FloodGoal>();
  Register<Glass>();
  Register<GloveBooster>();
  Register<GrayBomb>();
  Register<GummyBear>();
  Register<GummyBearGoal>();
  Register<HeadstartBoosterTimer>();
  Register<HeadstartBoosterTimerCrossBomb>();
  Register<HeadstartBoosterTimerFireBall>();
  Register<Ice>();
  // The sorting ignores case, which is why this name comes after Ice and before IngredientChip.
  Register<IMixableChipMix>();
  // This chip, its exit and its goal belong together: the chip can be hit only on an
  // IngredientHolder, and generators drop it only while an IngredientsGoal is unfinished.
  // IngredientReaction does the collecting.
  Register<IngredientChip>();
  Register<IngredientHolder>();
  Register<IngredientsGoal>();
  Register<LavaChip>();
  // SodaGoalReaction adds these to the board by type when a flood level has none left.
  Register<LifeBuoyChip>();
  Register<LineExplosionEffect>();
  Register<LockBlock>();
  Register<NodeBomb>();
  Register<NodeEffect>();
  Register<NodeGrayBomb>();
  Register<PaintBooster>();
  Register<ParticleEffect>();
  Register<Pearl>();
  Register<PearlBooster>();
  Register<River>();
  Register<RocketChip>();
  Register<RocketEffect>();
  Register<Sandwich>();
  Register<Shell>();
  Register<SimpleBomb>();
  Register<SimpleChip>();
  Register<SlotGenerator>();
  Register<SlotGeneratorExtended>();
  Register<StarsGoal>();
  // Registered for itself although LavaChip derives from it. Bases such as InertChip, ScoringChip
  // and GatheringBooster have no line here; the classes built on them do.
  Register<StoneChip>();
  Register<SurpriseBooster>();
  Register<Teleport>();
  Register<TimerGoal>();
  Register<TornadoBooster>();
  Register<UndeadBlocker>();
  Register<Wall>();
  Register<Water>();

  // Reactions of equal priority run in this order.
  Reaction::Register<IngredientReaction>();
  Reaction::Register<WaterReaction>();
  Reaction::Register<RiverReaction>();
  // Has priority 0, the same as LavaChipReaction, so their order here counts: the life buoys are
  // added before the lava picks a chip to replace. Swapped, the lava would choose from the board
  // as it was without them.
  Reaction::Register<SodaGoalReaction>();
  Reaction::Register<RocketChip::RocketChipStackCleaner>();
  Reaction::Register<LavaChipReaction>();
  Reaction::Register<IceReaction>();
  // With priority 200 against 0, its place after the soda and lava reactions is not what sets it
  // apart from them; moving this line would not change their order.
  Reaction::Register<DynamiteReaction>();

  // ChipsProvider goes to the registry of providers, not to that of the single reactions above.
  IReactionProvider::Register<ChipsProvider>();
  // The interface is named first and the class that implements it second.
  Utils::RegisterInheritor<IChipPhysic, RealisticChipPhysic>();
}

}  // namespace nestwell
