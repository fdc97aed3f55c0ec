/*
 * Closes the older list of other games, bringing the settings panel back first if the settings
 * screen exists.
 */
#include "shell/legacy/more_games.h"

#include "base/sharing/game_links.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "shell/legacy/settingss.h"

namespace nestwell {

void MoreGames::ExitMoreGames() {
  Log::Info("exitmoregames");
  if (Settingss::instance) Settingss::instance->settingsPanel->SetActive(true);
  // The name comes from the node because the scene loads under a name other than kScene.
  Scenes::Unload(GetNode().SceneName());
}

void MoreGames::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action<int>("OpenGame", GameLinks::OpenOtherGame);
  schema.Action("ExitMoreGames", this, &MoreGames::ExitMoreGames);
}

}  // namespace nestwell
