/*
 * Holds the menu's screens and hands them the manager that owns them. `Describe` publishes the
 * same references by name, along with the panel that is merely switched on and off.
 */
#include "screens/menu/ui_menu_canvas_handler.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "screens/menu/menu_popups.h"
#include "screens/menu/ui_loading_bar_handler.h"
#include "screens/menu/ui_menu_handler.h"
#include "screens/menu/ui_story_handler.h"

namespace nestwell {

void UIMenuCanvasHandler::OnInitialise(Ref<MenuManager> owner) {
  menuManager = owner;
  // The common base type lets one loop reach all the handlers, in the order listed here.
  const Ref<MenuScreen> screens[] = {premissonHandler,
                                     menuHandler,
                                     loadingBarHandler,
                                     exitHandler,
                                     storyHandler,
                                     notificationNoInternetHandler,
                                     notificationNoSpaceHandler};
  // Each reference must be set before this runs, as the loop calls through it without a null test.
  // A new screen has to join the list above, or it never learns its owner from here.
  for (const auto& screen : screens) screen->OnInitialise(owner);
}

void UIMenuCanvasHandler::ShowHideAlreadyDownloading(bool show) { alreadyDownloadingPanel->SetActive(show); }

void UIMenuCanvasHandler::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("menuHandler", menuHandler);
  schema.Field("loadingBarHandler", loadingBarHandler);
  schema.Field("exitHandler", exitHandler);
  schema.Field("storyHandler", storyHandler);
  schema.Field("premissonHandler", premissonHandler);
  schema.Field("notificationNoInternetHandler", notificationNoInternetHandler);
  schema.Field("notificationNoSpaceHandler", notificationNoSpaceHandler);
  schema.Field("alreadyDownloadingPanel", alreadyDownloadingPanel);
  schema.Action("ShowHideAlreadyDownloading", this, &UIMenuCanvasHandler::ShowHideAlreadyDownloading);
}

}  // namespace nestwell
