#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class SceneObject;
class Text;
class UIStoryCanvasHandler;

/// The buttons and indicators over a room. Whoever takes the screen hides them with `OnExitAnimation` and
/// gives it back with `OnEnterAnimation`. While shown, it owns the back key.
class UIStoryHUDHandler : public Component {
 public:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;

  Ref<Node> containerRectElement;
  Ref<Node> match3Button;
  Ref<Node> homeButtonRectElement;
  Ref<Node> editDesignButtonRectElement;
  Ref<Node> bluePrintButton;
  Ref<Node> settingsButton;
  Ref<Node> dealButtonRectElement;
  Ref<Node> dailyBonusElement;
  Ref<Node> exitRoomElement;
  Ref<Node> infiniteLifeIconRectTransform;
  Ref<Node> lifeTextRectTransform;

  // The arrow menu
  Ref<Node> arrowRectTransform;
  Ref<Node> settingRectTransform;
  Ref<Node> leaderboardRectTransform;
  Ref<Node> screenshotRectTransform;

  // The tutorial's pointers
  Ref<Node> tutorialBlackPanelRectTransform;
  Ref<Node> tutorialArrowRectTransform;
  Ref<Node> tutorialBluePrintArrowRectTransform;

  // The piggy bank's button
  Ref<Node> unfillPiggyBankButton;
  Ref<Node> fullPiggyBankButton;
  Ref<Text> piggyBankGemsText;
  Ref<Text> piggyBankGemsTextFull;
  Ref<Node> piggyTextRectElement;
  Ref<Node> endsInContainer;
  Ref<Text> endsInText;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  /// Shows as much of the HUD as the tutorial has introduced.
  void OnEnterAnimation();
  void OnExitAnimation();
  /// Runs whenever the HUD appears; also for a screen that closes over it.
  void OnEnable() override;

  void ShowHidePiggyBank();

  /// Enters edit-design mode, or returns to it.
  void OnClickEditDesign();
  void OnClickExitDesignEdit();
  void OnClickBluePrintButton(bool show);

  void OnClickArrowButton();
  void OnClickArrowUPState();
  void OnClickArrowDownState();

  void OnClickHomeButton();
  void OnClickHomeButtonEscape();
  void OnClickSettingsButton();
  void OnClickPlayButton();

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
  void OnBack() override;

  void ChooseLayout();
  Task EnableEditDesignButton();
  void FurnitureReward();
  bool MustGiftWait() const;
  void CheckQuests();

  bool IsBackKeyTaken() const;
  void CloseTopPopup();

  void UpdatePiggyTimer();
  Task WaitForLoadingToComplete();
  void MovePiggyTextDown();
  void MovePiggyTextUp();
  void ShowPiggyFull(bool full);

  bool toggleArrow = true;
  bool tutorialComplete = false;
  bool processedOnTimerEnd = false;
  Vec2 startPositionPiggyText{};
  TaskHandle piggy_animation_;
  /// Hidden for edit-design mode.
  std::vector<Ref<SceneObject>> allOutlineSceneObjects;
};

}  // namespace nestwell
