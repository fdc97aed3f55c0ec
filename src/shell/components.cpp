/*
 * Registers component types with `ComponentTypes`, one call for each type. The list draws on the
 * base, level and shell folders, so a type is found by its name and not by where it lives. No
 * component is built here: a call carries its type as a template argument and nothing else. A new
 * component needs two changes, its header among the includes and a line of its own in the list.
 */
#include "base/analytics/events_helper.h"
#include "base/analytics/glint_analytics.h"
#include "base/audio/audio_manager.h"
#include "base/audio/audio_widgets.h"
#include "base/debug/debug_panel.h"
#include "base/dont_destroy.h"
#include "base/fitting/device_switches.h"
#include "base/fitting/screen_fitting.h"
#include "base/fitting/sprite_helper.h"
#include "base/language/load_language_source.h"
#include "base/language/localized_text.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "base/sharing/general_sharing.h"
#include "base/sharing/leaderboard_manager.h"
#include "engine/core/component_types.h"
#include "level/online/leaderboard.h"
#include "level/online/online.h"
#include "level/online/user_avatar.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"
#include "shell/cheats.h"
#include "shell/debug/demo.h"
#include "shell/debug/download_tests.h"
#include "shell/effects/interface_effects.h"
#include "shell/effects/snow.h"
#include "shell/legacy/event_select_button.h"
#include "shell/legacy/level_select.h"
#include "shell/legacy/main_menu.h"
#include "shell/legacy/more_games.h"
#include "shell/legacy/select_language.h"
#include "shell/legacy/settingss.h"
#include "shell/newer_save_screen.h"
#include "shell/promotion/promotion_widgets.h"
#include "shell/promotion/rate_your_app.h"
#include "shell/promotion/service_assistant.h"
#include "shell/saves_notice.h"
#include "shell/sharing/screenshot_now.h"
#include "shell/sharing/to_hide_for_screenshot.h"
#include "shell/startup/common_assets.h"
#include "shell/startup/dont_destroy_handler.h"
#include "shell/startup/intro.h"

namespace nestwell {

using ComponentTypes::Register;

// Takes nothing and returns nothing: its whole effect is what `ComponentTypes` holds afterwards. A
// lookup there can find these types only once this has run.
void RegisterShellComponents() {
  // In alphabetical order.
  Register<ArabicTextAlignment>();
  Register<AssetBundleGUI>();
  Register<AssetBundleManager>();
  Register<AudioAdjust>();
  Register<AudioManager>();
  Register<ButtonSound>();
  Register<Cheats>();
  Register<CommonAssets>();
  // One header, that of the interface effects, supplies this type as well as `RaycastMask` and
  // `UIParticleSystem`.
  Register<CurvedText>();
  Register<DebugPanel>();
  Register<Demo>();
  Register<DontDestroy>();
  Register<DontDestroyHandler>();
  // This and `DownloadPrefab` share the base class `DownloadButton`, which has no line because
  // only the two finished kinds are registered.
  Register<DownloadAllPrefab>();
  Register<DownloadAssetBundles>();
  Register<DownloadPrefab>();
  Register<DynamicText>();
  Register<EndMoreGames>();
  Register<EventSelectButton>();
  Register<EventsHelper>();
  Register<GameConstants>();
  Register<GeneralSharing>();
  Register<GlintAnalytics>();
  Register<Intro>();
  Register<IphoneXResoulutionHandler>();
  Register<KestPlayerPrefs>();
  Register<LanguageAlignment>();
  Register<Leaderboard>();
  Register<LeaderboardInvite>();
  Register<LeaderboardItem>();
  Register<LeaderboardManager>();
  Register<LevelButtonStatus>();
  Register<LevelsCompleteMoreGames>();
  Register<LevelSelect>();
  Register<Loading>();
  Register<LoadLanguageSource>();
  // Comes from the same header as the download buttons and `DownloadAssetBundles`, so that include
  // serves four lines.
  Register<LoadScenes>();
  Register<MainMenu>();
  Register<MemoryIcons>();
  Register<MirrorInArabic>();
  // Stands beside its counterpart `MirrorInArabic` and not under F.
  Register<FlipInArabic>();
  Register<MoreGames>();
  Register<NotchAdjust>();
  Register<Online>();
  Register<PlatformEnable>();
  Register<RateYourApp>();
  Register<RaycastMask>();
  Register<ResolutionHandlerScale>();
  Register<SavesNotice>();
  // Follows `SavesNotice` and not the names in N, so look here before adding it a second time.
  Register<NewerSaveScreen>();
  Register<ScreenResolutionAdjust>();
  Register<ScreenResolutionHelper>();
  Register<ScreenshotNow>();
  Register<SelectLanguage>();
  Register<ServiceAssistant>();
  Register<Settingss>();
  Register<ShareButton>();
  Register<SliderValueFromMemory>();
  Register<SnowParticleHandler>();
  // The handler above keeps a list of references to components of this type, so the two belong
  // together.
  Register<SnowParticleTween>();
  Register<SpriteHelper>();
  Register<ToHideForScreenshot>();
  Register<UIParticleSystem>();
  Register<UserAvatar>();
}

}  // namespace nestwell
