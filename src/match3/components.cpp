#include "engine/core/component_types.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/object_tag.h"
#include "match3/kit/score_effect.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/kit/ui_assistant.h"
#include "match3/kit/visual_helpers.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterMatch3Components() {
  // In alphabetical order.
  Register<AudioAssistant>();
  Register<HSVSprite>();
  Register<ItemCounter>();
  Register<LanguageSelector>();
  Register<LocalizationAssistant>();
  Register<ObjectTag>();
  Register<ScoreEffect>();
  Register<SetSortingLayer>();
  Register<SetSpriteColor>();
  Register<UIAssistant>();
  Register<UIGradient>();
}

}  // namespace nestwell
