/*
 * Enters the match-3 component classes in the engine's registry, and one computer player in a
 * separate list of inheritors, all from a single function. Each class is named only as a template
 * argument, so a new component needs an include here and a line of its own. Some classes, such as
 * HSVSprite and UIGradient, have no include of their own name and come in through another header.
 * The blocks, such as Ice and Shell, are not part of this list.
 */
#include "engine/core/component_types.h"
#include "gamecore/inheritors.h"
#include "match3/board/field_assistant.h"
#include "match3/board/slot.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/object_tag.h"
#include "match3/kit/score_effect.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/kit/ui_assistant.h"
#include "match3/kit/visual_helpers.h"
#include "match3/presentation/border_renderer.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"
#include "match3/presentation/deep_level_edges.h"
#include "match3/presentation/field_area.h"
#include "match3/presentation/game_camera.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/rules/ai_player.h"
#include "match3/rules/chain/colored_background.h"
#include "match3/rules/chain/line.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "match3/rules/goals/collection_goal.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/rules/tap/match_click_rule.h"
#include "match3/session/control_assistant.h"
#include "match3/session/level_assistant.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterMatch3Components() {
  // In alphabetical order.
  Register<AudioAssistant>();
  Register<BorderRenderer>();
  Register<CollectionGoal>();
  Register<ColoredBackground>();
  // ISlotContent::Initialize looks up this class and ContentSound on each piece of content, and
  // carries on without whichever is absent.
  Register<ContentAnimator>();
  Register<ContentSound>();
  Register<ContentVibration>();
  Register<ControlAssistant>();
  Register<DeepLevelEdges>();
  Register<FieldArea>();
  Register<FieldAssistant>();
  Register<GameCamera>();
  Register<HSVSprite>();
  Register<ItemCounter>();
  Register<LanguageSelector>();
  Register<LevelAssistant>();
  Register<LevelDataManager>();
  Register<Line>();
  Register<LocalizationAssistant>();
  // LockBlock asks the session's rule for this class, and previews its count only when it gets
  // one.
  Register<MatchChainRule>();
  Register<MatchClickRule>();
  Register<MatchThreeSwapRule>();
  Register<ObjectTag>();
  Register<Project>();
  Register<ScoreEffect>();
  Register<SessionAssistant>();
  Register<SetSortingLayer>();
  Register<SetSpriteColor>();
  Register<Slot>();
  Register<SlotRenderer>();
  Register<UIAssistant>();
  Register<UIGradient>();
  Register<Vibration>();

  // Not entered as a component: the base class comes first, then the class to be found under it.
  Utils::RegisterInheritor<AIPlayer, MatchThreeSwapAIPlayer>();
}

}  // namespace nestwell
