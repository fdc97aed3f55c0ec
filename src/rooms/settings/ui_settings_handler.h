#pragma once

#include "engine/graphics/sprite.h"
#include "rooms/settings/settings_screen.h"

namespace nestwell {

class MenuManager;
class Text;

/// The scene "Settings", over the menu or a room. Closing it gives the screen back to whichever it was.
class UISettingsHandler : public SettingsScreen {
 public:
  Ref<Text> versionText;
  Ref<Node> sharePanel;
  Sprite shareImage;
  Ref<MenuManager> menuManager;

  /// For the copy on the menu's canvas, which it hides.
  void OnInitialise(Ref<MenuManager> owner);
  /// Unloads its scene.
  void OnExitAnimation();
  void OnClickCloseButton() override;
  void OnClickRateUsButton();
  void OnClickLanguageButton();
  void OnClickMoreGamesButton();
  void OnClickShareButton();
  /// Shares the picture without counting towards a quest.
  void ScreenshotSaved();
  /// Tries the social network's app, and a second later its web site, unless the app has taken over by then.
  void OnClickLikeUsButton();
  void OnClickFeedbackButton();
  void OnClickOkayButton();
  void ShowHideShare(bool show);

  void ShowVersion() const;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnBack() override;
  void OnPause(bool paused) override;
};

}  // namespace nestwell
