/*
 * Brings the game up in two steps and takes it down again. `Start` brings up the platform,
 * registers the component types and adds the server routes, stopping at the first failure;
 * `Launch` then asks for the first scene, so it has to come after a successful `Start`. `IsReady`
 * polls the state that the launch leaves behind.
 */
#include "app/app.h"

#include "base/dont_destroy.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/view/drawable.h"
#include "engine/view/screen.h"
#include "gamecore/content.h"
#include "liveops/events/event_rota.h"
#include "liveops/remote/remote_config.h"
#include "platform/services/accounts.h"
#include "rooms/menu/ui_loading_bar_handler.h"
#include "server/account_routes.h"
#include "server/content_server.h"

namespace nestwell {

// Each is defined in its folder's components.cpp.
void RegisterGameCoreComponents();
void RegisterShellComponents();
void RegisterMatch3Components();
void RegisterContentComponents();
void RegisterLevelComponents();
void RegisterEconomyComponents();
void RegisterRoomComponents();
void RegisterScreenComponents();
void RegisterLiveOpsComponents();

void App::RegisterTypes() {
  Content::StartRuntime();
  SortingLayer::Define({"Backdrop", "Board", "Default", "Chips", "Blocks", "Effects", "UI", "Foreground"});
  Engine::RegisterComponents();
  RegisterGameCoreComponents();
  RegisterShellComponents();
  RegisterMatch3Components();
  RegisterContentComponents();
  RegisterLevelComponents();
  RegisterEconomyComponents();
  RegisterRoomComponents();
  RegisterScreenComponents();
  RegisterLiveOpsComponents();
  ConnectLayers();
}

Failure App::Start(const Options& options) {
  // Checked before anything is started, so a wrong name needs no `Stop`. An empty name passes and
  // means the menu.
  if (!options.scene.empty() && !Scenes::Exists(options.scene)) {
    return "there is no scene \"" + options.scene + "\"";
  }
  // A refusal returns before `RegisterTypes`, so `StartNewerSave` can still register the types in
  // the same process.
  if (auto failure = Platform::Start(options.platform)) return failure;
  Screen::SetSize(options.width, options.height);
  RegisterTypes();
  RemoteConfig::AddServerRoute();
  ContentServer::AddAccountRoutes();
  Accounts::UseServer(ContentServer::Url);
  EventRota::AddServerRoutes();
  return std::nullopt;
}

void App::Launch(const std::string& scene) {
  // A named scene is only noted here; the first scene is loaded in either case, since the managers
  // must be up before the named one is shown.
  if (!scene.empty() && scene != KestPlayerPrefs::kFirstScene) KestPlayerPrefs::startScene = scene;
  Scenes::Load(KestPlayerPrefs::kFirstScene);
}

bool App::IsReady() {
  const auto store = KestPlayerPrefs::instance;
  // The null check comes first because the last line reads through `store`.
  if (!store || Scenes::IsLoading() || DontDestroy::IsChangingScene()) return false;
  return !store->startingLoading->IsActive() && !World::Find<UILoadingBarHandler>();
}

void App::Stop() {
  Engine::ShutDown();
  Platform::Stop();
}

}  // namespace nestwell
