/*
 * Handles the menu's small dialogs: quitting, accepting the terms, the thanks for rating and the
 * download notices. Each one closes itself and then names the screen that follows, so the menu is
 * not left empty.
 */
#include "rooms/menu/menu_popups.h"

#include <utility>

#include "base/sharing/game_links.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/schema.h"
#include "engine/engine.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_menu_handler.h"
#include "rooms/menu/ui_story_handler.h"

namespace nestwell {

void UIExitHandler::OnEnterAnimation() {
  // Forgets any earlier screen, so that a no leads to the main menu.
  left_ = {};
  SetActive(true);
}

void UIExitHandler::AskInPlaceOf(Ref<MenuScreen> left) {
  OnEnterAnimation();
  // Set after OnEnterAnimation, which would clear it.
  left_ = left;
}

void UIExitHandler::OnExitAnimation() {
  SetActive(false);
  // Empties left_ before the other screen opens, so the next question starts without a stale one.
  if (const auto left = std::exchange(left_, {})) return left->OnEnterAnimation();
  menuManager->ShowMainMenu();
}

void UIExitHandler::OnClickYesButton() { Engine::Quit(); }

void UIExitHandler::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Action("OnClickYesButton", this, &UIExitHandler::OnClickYesButton);
  schema.Action("OnClickNoButton", this, &UIExitHandler::OnClickNoButton);
}

void UIPermissionHandler::OnClickTermsOfServiceButton() { GameLinks::OpenPrivacyPolicy(); }

void UIPermissionHandler::OnClickOkayButton() {
  OnExitAnimation();
  // Stored, so OpenFirstScreen no longer stops at the terms on later launches.
  termsOfService = 1;
  if (AdsManager::instance) AdsManager::instance->OnTermsAccepted();
  menuManager->ShowMainMenu();
}

void UIPermissionHandler::OnBack() {
  // The back key is ignored here while the language choice is open.
  if (UIMenuCanvasHandler::LanguagesOpen()) return;
  OnExitAnimation();
  MenuCanvas().exitHandler->AskInPlaceOf(MenuCanvas().premissonHandler);
}

// Goes through the canvas's own instance, since this class is not a MenuScreen and has no
// menuManager.
void UIRateNoteHandler::OnBack() { UIMenuCanvasHandler::instance->menuHandler->OkayOnRateNote(); }

void UIPermissionHandler::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Action("OnClickTermsOfServiceButton", this, &UIPermissionHandler::OnClickTermsOfServiceButton);
  schema.Action("OnClickOkayButton", this, &UIPermissionHandler::OnClickOkayButton);
}

void DownloadNotice::OnEnterAnimation() {
  // Hides the carousel until OK brings it back.
  MenuCanvas().storyHandler->ToggleGameobject(false);
  SetActive(true);
}

void DownloadNotice::OnClickOkayButton() {
  OnExitAnimation();
  MenuCanvas().storyHandler->ToggleGameobject(true);
}

void DownloadNotice::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Action("OnClickOkayButton", this, &DownloadNotice::OnClickOkayButton);
}

}  // namespace nestwell
