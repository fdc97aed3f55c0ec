/*
 * Runs the main menu: which buttons it offers, where each one leads, and what the back key does. A
 * button that leads to another screen first hides the menu with OnExitAnimation, then shows the
 * carousel, the exit screen or the settings scene through the canvas handler or the scene loader.
 * Sharing and rating are put off with Invoke instead, so their effects come after the click has
 * returned. The account labels are refreshed in OnUpdate from the saved sign-in flag.
 */
#include "rooms/menu/ui_menu_handler.h"

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "base/sharing/leaderboard_manager.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/remote/update_manager.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_story_handler.h"

namespace nestwell {
namespace {

// These let the click be heard before another app takes over.
constexpr double kShareDelay = 0.2;
constexpr double kRateDelay = 0.1;
constexpr double kRateNoteDelay = 0.2;

constexpr double kQuestNoticeDelay = 0.5;

}  // namespace

void UIMenuHandler::OnEnterAnimation() {
  GameConstants::currentScreen = EScreenType::Menu;
  SetActive(true);
  playButtonRectElement->SetActive(true);
  leaderboardButtonRectElement->SetActive(false);
  for (const auto& button : {settingButtonRectElement, shareButtonRectElement, ratingButtonRectElement}) {
    // These three stay hidden while the counter is 0 or 1 and appear from 2 on.
    button->SetActive(GameConstants::NewGameLaunchCounter > 1);
  }
  // Finished quests are announced only in rooms.
  Invoke("CheckQuestInvoke", kQuestNoticeDelay, QuestManager::HideNotification);
}

void UIMenuHandler::OnClickPlayButton() {
  AdsManager::instance->RequestInterstitialAd();
  OnExitAnimation();
  UIStoryHandler& carousel = *MenuCanvas().storyHandler;
  // The tutorial goes straight to the first card's room. After it, the carousel opens unless a
  // room is in hand: with ActiveSceneValue 1 and NormalRoomCompleted false, EnterStory returns to
  // that room, and itself falls back to the carousel when the room can't be loaded.
  if (!GameConstants::TutorialComplete) {
    carousel.OnClickEnterStoryOne();
  } else if (GameConstants::ActiveSceneValue != 1 || GameConstants::NormalRoomCompleted) {
    carousel.OnEnterAnimation();
  } else {
    carousel.EnterStory();
  }
  EventsHelper::LogEventOnce("playbutton");
}

void UIMenuHandler::OnClickSettingButton() {
  OnExitAnimation();
  Scenes::Load("Settings", LoadMode::Additive);
}

void UIMenuHandler::OnClickShareButton() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // Progress counts from the tap itself, before the share text is sent, so it doesn't depend on
  // how sharing ends.
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  Invoke("ShareInvoke", kShareDelay, GameShare::ShareText);
}

void UIMenuHandler::OnClickRatingButton() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  Invoke("RateInvoke", kRateDelay, [] { GameLinks::OpenStorePage(); });
  // Due 0.1 seconds after the store page is asked for, so that the note is what the player finds
  // on coming back.
  Invoke("ShowRateNote", kRateNoteDelay, [this] { ShowRateNote(); });
}

void UIMenuHandler::ShowRateNote() {
  OnExitAnimation();
  rateNote->SetActive(true);
}

void UIMenuHandler::OkayOnRateNote() {
  // Goes through the full entry rather than just showing the node, so the screen value and the
  // buttons are set again too.
  OnEnterAnimation();
  rateNote->SetActive(false);
}

void UIMenuHandler::OnClickLikeUsButton() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  GameLinks::OpenMakerPage();
}

void UIMenuHandler::ShowHideFacebookPanel(bool show) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  facebookPanel->SetActive(show);
}

void UIMenuHandler::OnClickExitButton() {
  OnExitAnimation();
  MenuCanvas().exitHandler->OnEnterAnimation();
}

void UIMenuHandler::OnBack() {
  // The back key belongs to whatever lies on top. An open language scene or a pending version
  // update swallows it here, and so does the panel about a running download; the exit screen comes
  // up only when none of them applies.
  if (UIMenuCanvasHandler::LanguagesOpen()) return;
  if (UpdateManager::instance && UpdateManager::instance->VersionUpdateAvailable) return;
  if (!MenuCanvas().alreadyDownloadingPanel->IsActive()) OnClickExitButton();
}

void UIMenuHandler::OnUpdate() {
  // Polled on each update, so a change of account shows without any signal. Exactly one of the two
  // texts is active at a time.
  fbSignedInTick->SetActive(KestPlayerPrefs::playFabSignedIn);
  connectedText->SetActive(KestPlayerPrefs::playFabSignedIn);
  connectText->SetActive(!KestPlayerPrefs::playFabSignedIn);
}

void UIMenuHandler::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Field("playButtonRectElement", playButtonRectElement);
  schema.Field("settingButtonRectElement", settingButtonRectElement);
  schema.Field("shareButtonRectElement", shareButtonRectElement);
  schema.Field("ratingButtonRectElement", ratingButtonRectElement);
  schema.Field("leaderboardButtonRectElement", leaderboardButtonRectElement);
  schema.Field("rateNote", rateNote);
  schema.Field("facebookPanel", facebookPanel);
  schema.Field("fbSignedInTick", fbSignedInTick);
  schema.Field("connectText", connectText);
  schema.Field("connectedText", connectedText);
  schema.Action("OnClickPlayButton", this, &UIMenuHandler::OnClickPlayButton);
  schema.Action("OnClickSettingButton", this, &UIMenuHandler::OnClickSettingButton);
  schema.Action("OnClickShareButton", this, &UIMenuHandler::OnClickShareButton);
  schema.Action("OnClickRatingButton", this, &UIMenuHandler::OnClickRatingButton);
  schema.Action("OkayOnRateNote", this, &UIMenuHandler::OkayOnRateNote);
  schema.Action("OnClickLikeUsButton", this, &UIMenuHandler::OnClickLikeUsButton);
  schema.Action("ShowHideFacebookPanel", this, &UIMenuHandler::ShowHideFacebookPanel);
  schema.Action("OnClickExitButton", this, &UIMenuHandler::OnClickExitButton);
  schema.Action("OnClickLeaderboardButton", LeaderboardManager::ShowLeaderboard);
  // Both account buttons share one toggle, so either of them signs in or out.
  schema.Action("OnClickFacebookButton", KestPlayerPrefs::ToggleFacebookAccount);
  schema.Action("OnClickSyncButton", KestPlayerPrefs::ToggleFacebookAccount);
}

}  // namespace nestwell
