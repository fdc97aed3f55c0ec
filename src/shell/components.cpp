#include "engine/core/component_types.h"
#include "shell/analytics/events_helper.h"
#include "shell/analytics/glint_analytics.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_widgets.h"
#include "shell/game_constants.h"
#include "shell/kest_player_prefs.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterShellComponents() {
  // In alphabetical order.
  Register<AudioAdjust>();
  Register<AudioManager>();
  Register<ButtonSound>();
  Register<EventsHelper>();
  Register<GameConstants>();
  Register<GlintAnalytics>();
  Register<KestPlayerPrefs>();
  Register<SliderValueFromMemory>();
}

}  // namespace nestwell
