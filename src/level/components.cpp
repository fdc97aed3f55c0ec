#include "engine/core/component_types.h"
#include "level/gui_script.h"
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
#include "level/score_calculator.h"
#include "level/start_level_button.h"
#include "level/widgets/animation_helpers.h"
#include "level/widgets/dina_label.h"
#include "level/widgets/item_mask.h"
#include "level/widgets/parallax.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLevelComponents() {
  // In alphabetical order.
  Register<AnimationSpeed>();
  Register<CountUp>();
  Register<CPanel>();
  Register<DinaLabel>();
  Register<Feedback>();
  Register<gui_script>();
  Register<ItemMask>();
  Register<LevelButton>();
  Register<LevelMapAssistant>();
  Register<LevelMapDisplayer>();
  Register<LinearAnimatior>();
  Register<MapLocation>();
  Register<MovesAlert>();
  Register<ParallaxAnimator>();
  Register<ParallaxTweenAnimator>();
  Register<Question>();
  Register<QuestionBackButtonHandler>();
  Register<ScoreBar>();
  Register<ScoreBarNotch>();
  Register<ScoreBarStar>();
  Register<ScoreCalculator>();
  Register<ScoreCounter>();
  Register<ScoreStar>();
  Register<ScoreStarFromMemory>();
  Register<SeasonalSprite>();
  Register<SetRandomSprite>();
  Register<StarImageActivator>();
  Register<StartLevelButton>();
  Register<TargetCounter>();
  Register<TargetCounterColor>();
  Register<TargetPanel>();
  Register<TargetPanelPreview>();
}

}  // namespace nestwell
