/*
 * Makes the content classes known to the engine and the game core by explicit calls, all from one
 * function. Components come first, then reactions, then the reaction provider and the chip
 * physics, each kind through a registration function of its own. The order of the component lines
 * is for the reader, whereas that of the reactions affects play. A new class needs both its
 * include above and a line in the matching group, since nothing here finds classes by itself.
 */
#include "content/blocks/ice.h"
#include "content/blocks/lock_block.h"
#include "content/blocks/sandwich.h"
#include "content/blocks/shell.h"
#include "content/blocks/undead_blocker.h"
#include "content/bombs/area_bomb.h"
#include "content/bombs/line_bomb.h"
#include "content/bombs/node_bomb.h"
#include "content/bombs/rocket_chip.h"
#include "content/boosters/booster_assistant.h"
#include "content/boosters/instant_boosters.h"
#include "content/boosters/targeted_boosters.h"
#include "content/chips/chip_animation_event.h"
#include "content/chips/dynamite.h"
#include "content/chips/ingredient_chip.h"
#include "content/chips/pearl.h"
#include "content/chips/simple_chip.h"
#include "content/chips/stone_chip.h"
#include "content/effects/animation_effect.h"
#include "content/effects/collection_effect.h"
#include "content/effects/particle_effect.h"
#include "content/effects/strike_effect.h"
#include "content/extensions/anti_gravitation.h"
#include "content/extensions/wall.h"
#include "content/generators/chips_provider.h"
#include "content/generators/slot_generator.h"
#include "content/generators/slot_generator_extended.h"
#include "content/goals/color_collection_goal.h"
#include "content/goals/flood_goal.h"
#include "content/goals/gummy_bear_goal.h"
#include "content/goals/ingredients_goal.h"
#include "content/goals/stars_goal.h"
#include "content/goals/timer_goal.h"
#include "content/head_start/bomb_boost.h"
#include "content/head_start/headstart_booster_timer.h"
#include "content/mixes/mixes.h"
#include "content/modifiers/dirt.h"
#include "content/modifiers/glass.h"
#include "content/modifiers/gummy_bear.h"
#include "content/modifiers/river.h"
#include "content/modifiers/teleport.h"
#include "content/modifiers/water.h"
#include "content/realistic_chip_physic.h"
#include "engine/core/component_types.h"
#include "gamecore/inheritors.h"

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
  // This and CrossGrayBomb are the two final forms of LineBomb. The base has no line of its own,
  // so a further variant of it would need one.
  Register<CrossBomb>();
  Register<CrossExplosionMix>();
  Register<CrossGrayBomb>();
  Register<Dirt>();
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
  // Each timer variant is registered under its own type; the line for HeadstartBoosterTimer names
  // that one type alone.
  Register<HeadstartBoosterTimerCrossBomb>();
  Register<HeadstartBoosterTimerFireBall>();
  Register<Ice>();
  // Sorting ignores case, which puts this between Ice and IngredientChip: c, m, n.
  Register<IMixableChipMix>();
  Register<IngredientChip>();
  Register<IngredientHolder>();
  Register<IngredientsGoal>();
  Register<LavaChip>();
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
  // Do not sort these lines by name. If this reaction and IceReaction have equal priority, this
  // one runs first because its line stands higher, and swapping the two would swap their turns.
  Reaction::Register<WaterReaction>();
  Reaction::Register<RiverReaction>();
  Reaction::Register<SodaGoalReaction>();
  // A reaction nested in RocketChip. The component line for RocketChip above does not cover it, so
  // both are needed.
  Reaction::Register<RocketChip::RocketChipStackCleaner>();
  Reaction::Register<LavaChipReaction>();
  Reaction::Register<IceReaction>();
  Reaction::Register<DynamiteReaction>();

  // Registered through the provider interface and not as a reaction, so it has no place in the
  // order above.
  IReactionProvider::Register<ChipsProvider>();
  // Pairs an interface with a class that implements it: the interface comes first, the
  // implementation second.
  Utils::RegisterInheritor<IChipPhysic, RealisticChipPhysic>();
}

}  // namespace nestwell
