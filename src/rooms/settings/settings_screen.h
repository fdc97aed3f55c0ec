#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// What the settings scene and the in-room panel share: the three switches, and the notes that wait for a
/// player who comes back from the app store or the feedback form.
class SettingsScreen : public Component {
 public:
  // The marks over switches that are off.
  Ref<Node> sfxSlashRectTransform;
  Ref<Node> musicSlashRectTransform;
  Ref<Node> notificationSlashRectTransform;

  Ref<Node> settingsPanel;
  Ref<Node> feedbackNote;
  Ref<Node> rateNote;

  virtual void OnClickCloseButton() = 0;
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickNotificationButton();
  void UpdateSfxAndMusicButtons() const;

  void Describe(Schema& schema) override;

 protected:
  enum class Page { Settings, RateNote, FeedbackNote };

  /// Opens on the settings page, with the switches as they are stored.
  void Open();
  void ShowPage(Page page);
  bool IsOnSettingsPage() const { return page_ == Page::Settings; }

  void OpenStorePage(double note_delay);
  void OpenFeedbackForm();

 private:
  Page page_ = Page::Settings;
};

}  // namespace nestwell
