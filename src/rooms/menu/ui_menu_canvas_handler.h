#pragma once

#include "engine/core/component.h"

namespace nestwell {

class MenuManager;
class UIExitHandler;
class UILanguageHandler;
class UILoadingBarHandler;
class UIMenuHandler;
class UIMoreGamesHandler;
class UINotificationNoInternetHandler;
class UINotificationNoSpaceHandler;
class UIPermissionHandler;
class UISettingsHandler;
class UIStoryHandler;

/// The canvas that holds the menu's screens.
class UIMenuCanvasHandler : public Component {
 public:
  static inline Ref<UIMenuCanvasHandler> instance;

  Ref<UIMenuHandler> menuHandler;
  Ref<UILoadingBarHandler> loadingBarHandler;
  Ref<UIExitHandler> exitHandler;
  Ref<UIStoryHandler> storyHandler;
  Ref<UIPermissionHandler> premissonHandler;
  Ref<UINotificationNoInternetHandler> notificationNoInternetHandler;
  Ref<UINotificationNoSpaceHandler> notificationNoSpaceHandler;
  Ref<Node> alreadyDownloadingPanel;
  Ref<MenuManager> menuManager;
  // These stay hidden: the buttons load the same screens as scenes on top.
  Ref<UISettingsHandler> settingsHandler;
  Ref<UIMoreGamesHandler> moreGamesHandler;
  Ref<UILanguageHandler> languageHandler;

  /// Hides every screen.
  void OnInitialise(Ref<MenuManager> owner);
  void ShowHideAlreadyDownloading(bool show);
  /// The language screen, over whichever of the terms and the main menu is shown, so that a player can choose
  /// before reading a word of either. The screens under it leave the back key to it.
  static void OnClickLanguageButton();
  static bool LanguagesOpen();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace nestwell
