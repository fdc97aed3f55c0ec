#pragma once

#include "engine/core/component.h"

namespace nestwell {

class UIEditDesign;
class UIParticleHandler;
class UIRewardHandler;
class UIStoryHUDHandler;
class UIStoryLanguageHandler;
class UIStoryMoreGamesHandler;
class UIStorySelectionHandler;
class UIStorySettingsHandler;
class UITutorialHandler;

/// The root of a room's screens, through which they reach each other. It opens on the HUD or, until that is
/// complete, on the first-run tutorial.
class UIStoryCanvasHandler : public Component {
 public:
  static inline Ref<UIStoryCanvasHandler> instance;

  Ref<UIStoryHUDHandler> storyHUDHandler;
  Ref<UIStorySelectionHandler> storySelectionHandler;
  Ref<UIStorySettingsHandler> settingsHandler;
  Ref<UIStoryLanguageHandler> languageHandler;
  Ref<UIStoryMoreGamesHandler> moreGamesHandler;
  Ref<UITutorialHandler> tutorialHandler;
  Ref<UIRewardHandler> rewardHandler;
  Ref<UIParticleHandler> particleHandler;
  Ref<UIEditDesign> editDesign;

  /// For developers: opens the first screen again.
  void ForceTutorial();
  static void ForceTutorialEditDesign();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;

  void ShowFirstScreen();
};

}  // namespace nestwell
