#include "engine/core/component_types.h"
#include "shell/analytics/events_helper.h"
#include "shell/analytics/glint_analytics.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_widgets.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"
#include "shell/cheats.h"
#include "shell/debug/debug_panel.h"
#include "shell/dont_destroy.h"
#include "shell/fitting/device_switches.h"
#include "shell/fitting/screen_fitting.h"
#include "shell/fitting/sprite_helper.h"
#include "shell/game_constants.h"
#include "shell/kest_player_prefs.h"
#include "shell/sharing/general_sharing.h"
#include "shell/sharing/screenshot_now.h"
#include "shell/startup/common_assets.h"
#include "shell/startup/dont_destroy_handler.h"
#include "shell/startup/intro.h"
#include "shell/startup/loading.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterShellComponents() {
  // In alphabetical order.
  Register<AssetBundleGUI>();
  Register<AssetBundleManager>();
  Register<AudioAdjust>();
  Register<AudioManager>();
  Register<ButtonSound>();
  Register<Cheats>();
  Register<CommonAssets>();
  Register<DebugPanel>();
  Register<DontDestroy>();
  Register<DontDestroyHandler>();
  Register<EventsHelper>();
  Register<GameConstants>();
  Register<GeneralSharing>();
  Register<GlintAnalytics>();
  Register<Intro>();
  Register<IphoneXResoulutionHandler>();
  Register<KestPlayerPrefs>();
  Register<Loading>();
  Register<MemoryIcons>();
  Register<NotchAdjust>();
  Register<PlatformEnable>();
  Register<ResolutionHandlerScale>();
  Register<ScreenResolutionAdjust>();
  Register<ScreenResolutionHelper>();
  Register<ScreenshotNow>();
  Register<ShareButton>();
  Register<SliderValueFromMemory>();
  Register<SpriteHelper>();
}

}  // namespace nestwell
