/*
 * Takes the game from its first scene to the menu or another start scene. OnStart either shows the
 * info popup or settles the first-launch defaults and starts LoadScene. LoadScene loads directly
 * while the root does not exist yet, and otherwise goes through the root's own loader.
 * startingLoading covers the wait until OnSceneLoaded sees a scene that is neither the first nor
 * the root.
 */
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "liveops/reminders/kest_notification_handler.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/analytics.h"

namespace nestwell {
namespace {

constexpr const char* kRootScene = "Root";
constexpr double kSignInDelay = 5;
constexpr Persisted<int> kInitialValuesSet{"initialValuesSet"};

void ApplyFirstLaunchDefaults() {
  const bool has_progress = GameConstants::Level != 1 || GameConstants::MiddleOfGame != 0 ||
                            GameConstants::GameLaunchCounterForRate != 0;
  // The marker keeps the gifts to one time. A save without it that shows progress, say at level 3,
  // also keeps its stocks as they are.
  if (kInitialValuesSet.IsStored() || has_progress) return;
  kInitialValuesSet = 1;
  for (const auto& stock :
       {GameConstants::tornado, GameConstants::glove, GameConstants::fireworks,
        GameConstants::BombBoost1Count, GameConstants::BombBoost2Count, GameConstants::BombBoost3Count}) {
    stock = 1;
  }
  GameConstants::UseNewDailyLoginSystem = true;
}

}  // namespace

// The root counts the launch, so it comes up only now that the first-launch defaults are settled.
void KestPlayerPrefs::LoadStartSceneDirectly() {
  if (!DontDestroy::instance) Scenes::Load(kRootScene, LoadMode::Additive);
  // A start scene set beforehand is used once: the exchange puts "Menu" back for the next load.
  Scenes::Load(std::exchange(startScene, "Menu"));
}

void KestPlayerPrefs::OnCreate() {
  // When the first scene is loaded again, the new copy only asks the surviving instance to move
  // on. It returns before connecting, so scene events are not handled twice.
  if (!ClaimInstance(instance)) {
    instance->StartTask(instance->LoadScene());
    return;
  }
  Log::Info("{}", Platform::DataFolder().string());
  Scenes::onLoaded.Connect(this, [this](const std::string& name, LoadMode) { OnSceneLoaded(name); });
}

void KestPlayerPrefs::OnStart() {
  Analytics::Initialize();
  KestNotificationHandler::ReportOpeningNotification();
  ShowHideConflictPanel(false);

  const bool informs = facebookUserID != "" || ShowinfoPopupAlways == 1;
  showInfoPopToggle->SetOnQuietly(ShowinfoPopupAlways == 1);
  ShowInfoPopup(informs);
  // This path loads no scene itself. The popup's Later and Play do that, and the sign-in follows
  // after 5 seconds.
  if (informs) return Invoke("FacebookLoginWithoutPlayfab", kSignInDelay, FacebookLoginWithoutPlayfab);

  EasySaveToPlayerPrefs();
  Log::Info("launch counter {}", GameConstants::GameLaunchCounterForRate.Get());
  // This must come before LoadScene: once the root has counted the launch, a new player would look
  // like one with progress and get no starting stock.
  ApplyFirstLaunchDefaults();
  StartTask(LoadScene());
}

Task KestPlayerPrefs::LoadScene() {
  startingLoading->SetActive(true);
  // The loading picture gets a frame to appear before the load begins.
  co_await NextFrame();
  if (!DontDestroy::instance) co_return LoadStartSceneDirectly();

  // The same loader may have brought the first scene back, and would drop the request.
  const auto loader = DontDestroy::instance->loadingHandler2;
  co_await While([loader] { return loader->LoadingActive(); });
  loader->LoadScene("Menu");
}

void KestPlayerPrefs::OnSceneLoaded(const std::string& scene_name) {
  // The root arrives before the start scene, so uncovering the screen for it would be too early.
  if (scene_name != kFirstScene && scene_name != kRootScene) startingLoading->SetActive(false);
}

void KestPlayerPrefs::Later() {
  StartTask(LoadScene());
  ShowInfoPopup(false);
}

// Unlike Later, this skips the loading picture and the root's loader, and loads at once.
void KestPlayerPrefs::Play() {
  LoadStartSceneDirectly();
  ShowInfoPopup(false);
}

void KestPlayerPrefs::ToggleShowInfoPopupAlways() { ShowinfoPopupAlways = showInfoPopToggle->IsOn() ? 1 : 0; }

void KestPlayerPrefs::ShowInfoPopup(bool show) { infoPopup->SetActive(show); }

void KestPlayerPrefs::ShowHideConflictPanel(bool show) { conflictPanel->SetActive(show); }

void KestPlayerPrefs::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("startingLoading", startingLoading);
  schema.Field("infoPopup", infoPopup);
  schema.Field("showInfoPopToggle", showInfoPopToggle);
  DescribeSync(schema);
  schema.Action("Later", this, &KestPlayerPrefs::Later);
  schema.Action("Play", this, &KestPlayerPrefs::Play);
  schema.Action("Sync", this, &KestPlayerPrefs::Sync);
  schema.Action("ToggleShowInfoPopupAlways", this, &KestPlayerPrefs::ToggleShowInfoPopupAlways);
  schema.Action("ShowInfoPopup", this, &KestPlayerPrefs::ShowInfoPopup);
  schema.Action("ShowHideConflictPanel", this, &KestPlayerPrefs::ShowHideConflictPanel);
}

}  // namespace nestwell
