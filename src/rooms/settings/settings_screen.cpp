/*
 * Keeps the switch marks, the page on show and the delayed notes in order for both kinds of
 * settings screen. Open drops owed notes, returns to the settings page and redraws the marks from
 * the stored switches. Leaving for the store or the feedback form schedules a page change, so that
 * a note is waiting on return. Page changes go through ShowPage, whose record IsOnSettingsPage
 * reads.
 */
#include "rooms/settings/settings_screen.h"

#include "base/audio/audio_manager.h"
#include "base/audio/sound_switches.h"
#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "base/sharing/leaderboard_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {
namespace {

constexpr double kFeedbackNoteDelay = 1;

}  // namespace

void SettingsScreen::Open() {
  CancelInvoke();  // a note still owed from an earlier visit
  ShowPage(Page::Settings);
  UpdateSfxAndMusicButtons();
  // A mark means "off", hence the negation: a stored true hides the slash.
  notificationSlashRectTransform->SetActive(!GameConstants::Notification);
  SetActive(true);
}

void SettingsScreen::ShowPage(Page page) {
  // Recorded along with the three nodes, of which exactly one is left active. Switching a node
  // directly would leave the back key acting on the wrong page.
  page_ = page;
  settingsPanel->SetActive(page == Page::Settings);
  rateNote->SetActive(page == Page::RateNote);
  feedbackNote->SetActive(page == Page::FeedbackNote);
}

void SettingsScreen::OnClickSoundButton() {
  SoundSwitches::ToggleSfx();
  UpdateSfxAndMusicButtons();
}

void SettingsScreen::OnClickMusicButton() {
  SoundSwitches::ToggleMusic();
  UpdateSfxAndMusicButtons();
}

void SettingsScreen::OnClickNotificationButton() {
  GameConstants::Notification = !GameConstants::Notification;
  notificationSlashRectTransform->SetActive(!GameConstants::Notification);
}

void SettingsScreen::UpdateSfxAndMusicButtons() const {
  sfxSlashRectTransform->SetActive(!SoundSwitches::IsSfxOn());
  musicSlashRectTransform->SetActive(!SoundSwitches::IsMusicOn());
}

void SettingsScreen::OpenStorePage(double note_delay) {
  GameLinks::OpenStorePage();
  // The two notes wait under different names, so both can be owed at once; the one that fires last
  // stays on show.
  Invoke("OnEnterRateNote", note_delay, [this] { ShowPage(Page::RateNote); });
}

void SettingsScreen::OpenFeedbackForm() {
  // Scheduled before the form opens, so the note is already owed by the time the player leaves.
  Invoke("OnEnterFeedbackNote", kFeedbackNoteDelay, [this] { ShowPage(Page::FeedbackNote); });
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  GameLinks::OpenFeedbackForm();
}

void SettingsScreen::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("sfxSlashRectTransform", sfxSlashRectTransform);
  schema.Field("musicSlashRectTransform", musicSlashRectTransform);
  schema.Field("notificationSlashRectTransform", notificationSlashRectTransform);
  schema.Field("settingsPanel", settingsPanel);
  schema.Field("feedbackNote", feedbackNote);
  schema.Field("rateNote", rateNote);
  schema.Action("OnClickLeaderboardButton", LeaderboardManager::ShowLeaderboard);
  schema.Action("OnClickCloseButton", this, &SettingsScreen::OnClickCloseButton);
  schema.Action("OnClickSoundButton", this, &SettingsScreen::OnClickSoundButton);
  schema.Action("OnClickMusicButton", this, &SettingsScreen::OnClickMusicButton);
  schema.Action("OnClickNotificationButton", this, &SettingsScreen::OnClickNotificationButton);
}

}  // namespace nestwell
