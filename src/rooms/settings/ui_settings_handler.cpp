/*
 * Drives the settings when they are a scene of their own, loaded over the menu or a room. Starting
 * fills in the version and opens the shared settings page; closing wakes whatever lies beneath and
 * then unloads the scene. The language and more-games screens are further scenes stacked on top,
 * so this one stays loaded under them and its back key must give way to them. Sharing and feedback
 * also add quest progress, which is checked on closing.
 */
#include "rooms/settings/ui_settings_handler.h"

#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/product.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/settings/more_games_screens.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr double kRateNoteDelay = 2;
constexpr double kWebPageDelay = 1;
constexpr std::string_view kOpenWebPage = "OpenFacebookPage";

}  // namespace

void UISettingsHandler::OnInitialise(Ref<MenuManager> owner) {
  menuManager = owner;
  SetActive(false);
}

void UISettingsHandler::OnExitAnimation() { Scenes::Unload(GetNode().SceneName()); }

void UISettingsHandler::OnStart() {
  ShowVersion();
  Open();
}

void UISettingsHandler::ShowVersion() const {
  // The translated word comes first, then the product's version, with a space between.
  versionText->SetText(fmt::format("{} {}", DontDestroy::Translate("version"), Product::Version()));
}

void UISettingsHandler::OnClickCloseButton() {
  // Picks up quests that sharing or feedback may have completed during this visit.
  if (UIManager::instance) QuestManager::CheckIfAnyQuestIsCompleted();
  // The menu is tried first, then the room's HUD. With neither present the scene still unloads.
  if (MenuManager::instance) {
    MenuManager::instance->ShowMainMenu();
  } else if (UIStoryCanvasHandler::instance) {
    UIStoryCanvasHandler::instance->storyHUDHandler->OnEnterAnimation();
  }
  OnExitAnimation();
}

// Each press undoes one layer: a scene on top keeps the key, then the share panel closes, then a
// note gives way to the settings page, and last the screen closes. From the rate note, for
// example, the first press returns to the settings page and the second closes the screen.
void UISettingsHandler::OnBack() {
  // The language screen over this one closes itself.
  if (World::Find<UIMoreGamesHandler>() || Scenes::IsLoaded("Language")) return;
  if (sharePanel && sharePanel->IsActive()) return ShowHideShare(false);
  IsOnSettingsPage() ? OnClickCloseButton() : OnClickOkayButton();
}

void UISettingsHandler::OnClickRateUsButton() { OpenStorePage(kRateNoteDelay); }

void UISettingsHandler::OnClickLanguageButton() {
  // Set before the load, so that the language scene finds it true when it starts.
  GameConstants::languageFromSettings = true;
  Scenes::Load("Language", LoadMode::Additive);
}

void UISettingsHandler::OnClickMoreGamesButton() { Scenes::Load("MoreGames", LoadMode::Additive); }

void UISettingsHandler::OnClickShareButton() {
  // Counted on the tap, before the share task runs, so the progress does not depend on how the
  // share ends.
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  ScreenshotSaved();
}

void UISettingsHandler::ScreenshotSaved() { StartTask(GameShare::SaveAndShare(shareImage)); }

void UISettingsHandler::OnClickLikeUsButton() {
  // A second tap within the delay restarts the wait instead of leaving two web pages due.
  CancelInvoke(kOpenWebPage);
  // Scheduled before the app is tried, so that the pause caused by the app's opening has something
  // to cancel.
  Invoke(kOpenWebPage, kWebPageDelay, GameLinks::OpenMakerPage);
  GameLinks::OpenMakerPageInApp();
}

// The argument is ignored: going away and coming back both cancel the web page, so it cannot open
// late on a returning player.
void UISettingsHandler::OnPause(bool /*paused*/) { CancelInvoke(kOpenWebPage); }

void UISettingsHandler::OnClickFeedbackButton() {
  QuestManager::AddProgressForTask(QuestManager::AllQuests::FEEDBACK, 1);
  OpenFeedbackForm();
}

void UISettingsHandler::OnClickOkayButton() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  ShowPage(Page::Settings);
}

void UISettingsHandler::ShowHideShare(bool show) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  sharePanel->SetActive(show);
}

void UISettingsHandler::Describe(Schema& schema) {
  SettingsScreen::Describe(schema);
  schema.Field("versionText", versionText);
  schema.Field("sharePanel", sharePanel);
  schema.Field("shareImage", shareImage);
  schema.Action("OnClickRateUsButton", this, &UISettingsHandler::OnClickRateUsButton);
  schema.Action("OnClickLanguageButton", this, &UISettingsHandler::OnClickLanguageButton);
  schema.Action("OnClickMoreGamesButton", this, &UISettingsHandler::OnClickMoreGamesButton);
  schema.Action("OnClickShareButton", this, &UISettingsHandler::OnClickShareButton);
  schema.Action("OnClickLikeUsButton", this, &UISettingsHandler::OnClickLikeUsButton);
  schema.Action("OnClickFeedbackButton", this, &UISettingsHandler::OnClickFeedbackButton);
  schema.Action("OnClickOkayButton", this, &UISettingsHandler::OnClickOkayButton);
  schema.Action("ShowHideShare", this, &UISettingsHandler::ShowHideShare);
}

}  // namespace nestwell
