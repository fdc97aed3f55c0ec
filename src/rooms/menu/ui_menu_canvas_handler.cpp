/*
 * Passes the menu manager on to the handlers of the menu's screens and opens the language scene on
 * top of them. The screens reach one another through the references kept here: a room's card, for
 * instance, raises the panel about a running download by calling ShowHideAlreadyDownloading. The
 * references are filled through Describe, so they have to be set before OnInitialise uses them.
 */
#include "rooms/menu/ui_menu_canvas_handler.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/ui_loading_bar_handler.h"
#include "rooms/menu/ui_menu_handler.h"
#include "rooms/menu/ui_story_handler.h"
#include "rooms/settings/language_screens.h"
#include "rooms/settings/more_games_screens.h"
#include "rooms/settings/ui_settings_handler.h"

namespace nestwell {
namespace {

constexpr const char* kLanguageScene = "Language";

}  // namespace

void UIMenuCanvasHandler::OnInitialise(Ref<MenuManager> owner) {
  // Describe doesn't list menuManager, so this assignment is what sets it.
  menuManager = owner;
  premissonHandler->OnInitialise(owner);
  menuHandler->OnInitialise(owner);
  loadingBarHandler->OnInitialise(owner);
  settingsHandler->OnInitialise(owner);
  exitHandler->OnInitialise(owner);
  moreGamesHandler->OnInitialise(owner);
  languageHandler->OnInitialise(owner);
  storyHandler->OnInitialise(owner);
  notificationNoInternetHandler->OnInitialise(owner);
  notificationNoSpaceHandler->OnInitialise(owner);
}

void UIMenuCanvasHandler::ShowHideAlreadyDownloading(bool show) { alreadyDownloadingPanel->SetActive(show); }

void UIMenuCanvasHandler::OnClickLanguageButton() {
  // Loading is additive, so without this check a second tap would ask for another copy of the
  // scene over the first.
  if (!LanguagesOpen()) Scenes::Load(kLanguageScene, LoadMode::Additive);
}

bool UIMenuCanvasHandler::LanguagesOpen() { return Scenes::IsLoaded(kLanguageScene); }

void UIMenuCanvasHandler::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("menuHandler", menuHandler);
  schema.Field("loadingBarHandler", loadingBarHandler);
  schema.Field("exitHandler", exitHandler);
  schema.Field("storyHandler", storyHandler);
  schema.Field("premissonHandler", premissonHandler);
  schema.Field("notificationNoInternetHandler", notificationNoInternetHandler);
  schema.Field("notificationNoSpaceHandler", notificationNoSpaceHandler);
  schema.Field("settingsHandler", settingsHandler);
  schema.Field("moreGamesHandler", moreGamesHandler);
  schema.Field("languageHandler", languageHandler);
  schema.Field("alreadyDownloadingPanel", alreadyDownloadingPanel);
  schema.Action("ShowHideAlreadyDownloading", this, &UIMenuCanvasHandler::ShowHideAlreadyDownloading);
  // The method is static, so it's bound through a lambda without an object, unlike the action
  // above.
  schema.Action("OnClickLanguageButton", [] { OnClickLanguageButton(); });
}

}  // namespace nestwell
