/*
 * Runs the list of other games in two forms: a scene loaded over the settings, which closes by
 * unloading itself, and a panel on a room's canvas, which hides itself and reopens the settings
 * panel. The back key and the close button both end in the OnClickCloseButton override of
 * whichever form is open.
 */
#include "rooms/settings/more_games_screens.h"

#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "rooms/settings/ui_story_settings_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"

namespace nestwell {

void MoreGamesScreen::OnExitAnimation() {
  // The list keeps its offset while hidden, so without this the next opening would start where the
  // player left off.
  conatiner->anchoredPosition = {};
  SetActive(false);
}

void MoreGamesScreen::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("conatiner", conatiner);
  schema.Action("OnClickCloseButton", this, &MoreGamesScreen::OnClickCloseButton);
  schema.Action<int>("OpenGame", GameLinks::OpenOtherGame);
}

void UIMoreGamesHandler::OnInitialise(Ref<MenuManager> owner) {
  menuManager = owner;
  SetActive(false);
}

void UIMoreGamesHandler::OnStart() {
  // Sets each banner both ways, once as the scene starts; a language other than exactly "English"
  // hides them.
  for (const auto& banner : disableForNonEnglish) banner->SetActive(GameConstants::Language == "English");
}

// It is not hidden first: the settings beneath must still find it, to leave this press of the back key alone.
void UIMoreGamesHandler::OnClickCloseButton() { Scenes::Unload(GetNode().SceneName()); }

void UIMoreGamesHandler::Describe(Schema& schema) {
  MoreGamesScreen::Describe(schema);
  schema.Field("disableForNonEnglish", disableForNonEnglish);
}

void UIStoryMoreGamesHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  storyCanvasHandler = owner;
  SetActive(false);
}

void UIStoryMoreGamesHandler::OnClickCloseButton() {
  OnExitAnimation();
  storyCanvasHandler->settingsHandler->OnEnterAnimation();
}

}  // namespace nestwell
