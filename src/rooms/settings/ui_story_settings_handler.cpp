/*
 * Drives the settings panel that lives on a room's canvas and takes turns with its neighbours
 * there. Moving on hides this panel first and then enters the next one through the canvas handler:
 * the HUD, the language panel or the more-games panel. Nothing is loaded or unloaded, so the same
 * object is reused on each visit and Open has to reset it.
 */
#include "rooms/settings/ui_story_settings_handler.h"

#include "base/saves/kest_player_prefs.h"
#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "rooms/settings/language_screens.h"
#include "rooms/settings/more_games_screens.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr double kRateNoteDelay = 1;

}  // namespace

void UIStorySettingsHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  storyCanvasHandler = owner;
  OnExitAnimation();
}

// The more-games panel also comes back through here, so each return repeats the sign-in check,
// cancels owed notes and starts on the settings page.
void UIStorySettingsHandler::OnEnterAnimation() {
  if (KestPlayerPrefs::facebookUserID != "" && !KestPlayerPrefs::isFBSignedIn()) {
    KestPlayerPrefs::FacebookLoginWithoutPlayfab();
  }
  Open();
}

void UIStorySettingsHandler::OnClickCloseButton() {
  OnExitAnimation();
  storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnClickLanguageButton() {
  OnExitAnimation();
  storyCanvasHandler->languageHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnClickMoreGamesButton() {
  OnExitAnimation();
  storyCanvasHandler->moreGamesHandler->OnEnterAnimation();
}

void UIStorySettingsHandler::OnBack() {
  // While the conflict panel is up the back key does nothing here, so the settings cannot close
  // beneath it.
  if (const auto conflict = KestPlayerPrefs::instance->conflictPanel; conflict && conflict->IsActive())
    return;
  // A note takes one press to leave and the panel another.
  IsOnSettingsPage() ? OnClickCloseButton() : ShowPage(Page::Settings);
}

void UIStorySettingsHandler::Describe(Schema& schema) {
  SettingsScreen::Describe(schema);
  schema.Action("OnEnterAnimation", this, &UIStorySettingsHandler::OnEnterAnimation);
  schema.Action("OnClickLanguageButton", this, &UIStorySettingsHandler::OnClickLanguageButton);
  schema.Action("OnClickMoreGamesButton", this, &UIStorySettingsHandler::OnClickMoreGamesButton);
  // Wrapped in a lambda because the inherited method needs this panel's own delay, one second
  // against the settings scene's two.
  schema.Action("OnClickRateUsButton", [this] { OpenStorePage(kRateNoteDelay); });
  schema.Action("OnClickFeedbackButton", [this] { OpenFeedbackForm(); });
  schema.Action("OnClickOkayButton", [this] { ShowPage(Page::Settings); });
  schema.Action("OnClickShareButton", GameShare::ShareText);
  schema.Action("OnClickLikeUsButton", GameLinks::OpenGamePage);
  schema.Action("OnClickFacebookButton", KestPlayerPrefs::ToggleFacebookAccount);
  schema.Action("OnClickSyncButton", KestPlayerPrefs::FacebookLogin);
}

}  // namespace nestwell
