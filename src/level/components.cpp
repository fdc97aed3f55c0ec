/*
 * Registers the component classes of the level code with the engine's ComponentTypes, one Register
 * call per class. Each class needs its header included above, because it is named here as a
 * template argument. The function holds no state of its own and does nothing else.
 */
#include "engine/core/component_types.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/booster_panel.h"
#include "level/boosters/booster_ui.h"
#include "level/boosters/buy_booster.h"
#include "level/coins/score_calculator.h"
#include "level/dialogue/character.h"
#include "level/dialogue/dialogue.h"
#include "level/dialogue/dialogue_helper.h"
#include "level/dialogue/slot_highlight.h"
#include "level/dialogue/speech_bubble.h"
#include "level/dialogue/tip_layout.h"
#include "level/gui_script.h"
#include "level/hud/android_back_button.h"
#include "level/hud/feedback.h"
#include "level/hud/flourishes.h"
#include "level/hud/score_bar.h"
#include "level/hud/score_stars.h"
#include "level/hud/target_counter.h"
#include "level/hud/target_panel.h"
#include "level/map/level_button.h"
#include "level/map/level_map_displayer.h"
#include "level/map/map_location.h"
#include "level/panel.h"
#include "level/question.h"
#include "level/start_level_button.h"
#include "level/widgets/animation_helpers.h"
#include "level/widgets/decorations.h"
#include "level/widgets/dina_label.h"
#include "level/widgets/item_mask.h"
#include "level/widgets/parallax.h"
#include "level/widgets/purchase_particles.h"

namespace nestwell {

using ComponentTypes::Register;

// A new component of the level code gets its line here together with its include. A renamed class
// has to be renamed here too, or this no longer compiles.
void RegisterLevelComponents() {
  // In alphabetical order.
  Register<AndroidBackButton>();
  Register<AnimationSpeed>();
  Register<BoosterButton>();
  // Declared in booster_ui.h together with BoosterUI, so that one include serves both lines.
  Register<BoosterMenu>();
  Register<BoosterPanel>();
  Register<BoosterUI>();
  // This is the popup class, not the BoosterButton method of the same name.
  Register<BuyBooster>();
  Register<Character>();
  Register<CharacterPose>();
  Register<CountUp>();
  // The order ignores case, which puts CPanel after CountUp and gui_script between Feedback and
  // Heart.
  Register<CPanel>();
  // The steps of a dialogue's script are not components and do not belong in this list;
  // ActionInfo::types registers those.
  Register<Dialogue>();
  Register<DialogueHelper>();
  Register<DinaLabel>();
  Register<Feedback>();
  Register<gui_script>();
  Register<Heart>();
  Register<ItemMask>();
  Register<LevelButton>();
  Register<LevelMapAssistant>();
  Register<LevelMapAvatars>();
  Register<LevelMapDisplayer>();
  Register<LinearAnimatior>();
  Register<MapLocation>();
  Register<MovesAlert>();
  Register<ParallaxAnimator>();
  Register<ParallaxTweenAnimator>();
  Register<ParticleTween>();
  Register<Question>();
  Register<QuestionBackButtonHandler>();
  Register<RandomTransform>();
  Register<ScoreBar>();
  Register<ScoreBarNotch>();
  Register<ScoreBarStar>();
  // A designer's tool, registered like the components that players see.
  Register<ScoreCalculator>();
  Register<ScoreCounter>();
  Register<ScoreStar>();
  Register<ScoreStarFromMemory>();
  Register<SetRandomSprite>();
  Register<SlotHighlight>();
  Register<SpeechBubble>();
  Register<StarImageActivator>();
  Register<StartLevelButton>();
  Register<TargetCounter>();
  Register<TipKeepsClear>();
  Register<TargetCounterColor>();
  Register<TargetPanel>();
  Register<TargetPanelPreview>();
  Register<UIGamePanelResize>();
  Register<WordBuyParticle>();
}

}  // namespace nestwell
