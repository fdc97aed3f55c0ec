#pragma once

#include "rooms/settings/settings_screen.h"

namespace nestwell {

class UIStoryCanvasHandler;

/// The settings panel of a room's canvas, shown in place of the HUD. It counts towards no quest.
class UIStorySettingsHandler : public SettingsScreen {
 public:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  void OnEnterAnimation();
  void OnExitAnimation() { SetActive(false); }

  void OnClickCloseButton() override;
  void OnClickLanguageButton();
  void OnClickMoreGamesButton();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override;
};

}  // namespace nestwell
