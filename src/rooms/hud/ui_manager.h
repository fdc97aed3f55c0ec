#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Animator;
class Button;
class FurnitureRewardUI;
class Image;
class QuestButton;
class SceneObject;
class Text;
class UIParticleHandler;
class UIStoryCanvasHandler;
class UITextTypeWriter;
class UnlockButton;

/// The controller of a room's interface: counters, popups, the design bar, the room's completion and photos.
/// It exists exactly while a room is open.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  Ref<UIParticleHandler> particleHandler;
  Ref<FurnitureRewardUI> furnitureRewardUI;
  Ref<Node> mainHUD;
  Ref<Node> mainPanel;
  Ref<Node> playButton;
  Ref<Node> noTouch;
  Ref<Node> cheatsPanel;

  /// The login calendar has nothing more to show on this visit.
  bool dailyLoginDone = false;
  bool showPiggyAutomatic = true;
  bool piggyInappInProgress = false;
  bool allowBuyItem = true;
  bool canClickEditButtons = true;
  /// Set by a purchase: the design bar then offers no way back.
  bool hideCrossButton = false;
  /// While the play button is being pointed at, the store, settings and deals stay shut.
  bool isShowingTutorial = false;

  // Counters and playing

  Ref<Text> coinsBalanceText;
  Ref<Text> gemsValueText;
  Ref<Text> levelText;
  Ref<Text> eventLevelNumText;
  Ref<Node> allLevelCompletePanel;

  void UpdateCoinsBalance();
  /// Counts the coin label up by what the last levels paid.
  Task CoinsCounter();
  /// Gives the screen back to the HUD, unless the room is being completed.
  void ShowMainPanel();
  void StartGame();
  void StartEventLevel();
  void ShiftLevel(int levels);
  void ChangeLevel(int levels);
  void BackToLevelSelect();
  /// Shields the whole screen from touches.
  void DisableTouch(float seconds);

  // Lives

  Ref<Text> livesValue;
  Ref<Text> livesTimer;
  Ref<Node> fullText;
  Ref<Node> goldenLifeButton;
  Ref<Node> normalLives;
  Ref<Node> unlimitedLivesForHours;
  Ref<Text> unlimitedLivesTimerText;
  Ref<Image> originalLifeBar;
  Sprite originalLife;
  Sprite x2LifeEvent;
  bool accepted2XLifeEvent = false;
  Ref<Node> notEnoughLivesPanel;
  Ref<Text> notEnoughLivesHeaderText;
  Ref<Text> dynamicCostText;
  Ref<Node> lifeBoughtPanel;
  /// The out-of-lives popup's two faces: waiting for the next life, and that life come.
  std::vector<Ref<Node>> outOfLivesFace;
  std::vector<Ref<Node>> lifeBackFace;

  /// Also prices a life, by the minutes until the next.
  void UpdateLives();
  void UpdateLifeBar(bool accepted);
  void UpdateUnlimitedLives();
  /// Opens the out-of-lives popup for a level other than the main one: the life bought there, or the one that
  /// comes while it is open, plays that level. Play in the room opens it for the main level.
  void OfferLifeFor(std::function<void()> play);
  void BuyLife();
  /// Plays the level that the out-of-lives popup was opened for.
  void PlayWithLife();

  // Popups and other screens

  Ref<Node> notEnoughCoinsPanel;
  Ref<Text> notEnoughMemoryPoints;
  Ref<Text> playMoreForMemoryPoints;
  Ref<Text> memoryPointsTip;
  Ref<Node> areYouSureExitRoom;
  Ref<Node> dealsButton;
  Ref<Node> newDealNotification;
  /// Kept empty: the deal's own screen has the countdown.
  Ref<Text> dealsTimerText;
  /// While it is set, the deals button does nothing.
  Ref<Node> specialDeal;
  Ref<Node> piggyBankButton;
  Ref<Node> piggyBankPanel;
  Ref<QuestButton> questButton;
  Ref<Node> questsButton;
  Ref<Node> questsNotification;
  Ref<Node> questArrow;
  Ref<Node> noInternetQuestsPopup;
  Ref<Node> eventsPanel;
  Ref<Node> noInternetEventsPopup;
  Ref<Animator> settingsPopout;
  Ref<Node> settingsPopCloseButton;
  bool isSettingsPoped = false;
  Ref<Node> watchAdPanel;
  Ref<Node> watchAdPanelNormal;
  Ref<Node> watchAdPanelGary;
  Ref<Text> watchAdPanelText;
  Ref<Node> gemsReceivedPanel;
  Ref<Text> rewardedGemsValueText;
  Ref<Text> totalGemsReceivedText;
  Ref<Node> noAdsAvailablePanel;
  Ref<Node> storyPanel;
  Ref<Text> storyText;
  Ref<Animator> tutorialAnimator;
  std::vector<Ref<Node>> infoPopupButtons;

  void ShowNotEnoughCoins(bool show);
  void ShowHideAreYouSureExit(bool show);
  void LoadStore();
  void OpenSettings();
  void SettingsPopInOut();
  void ShowDeals();
  void UpdateDealsTimer(std::string_view time_left);
  /// Settles the piggy bank and shows its button; a well-filled one soon opens by itself.
  void ShowHidePiggyBank();
  void ShowHidePiggyBank(bool show);
  void ShowHideQuests(bool show);
  void ShowQuestNotification();
  void ShowHideNoInternetQuests(bool show);
  /// Points at the play button for a moment.
  void GoToTask();
  void StopGoToTask();
  void CollectStar();
  void ShowHideEvents(bool show);
  void ShowHideNoInternet(bool show);
  void ShowHidePlayButton(bool show);
  void ShowFurnitureReward(bool show);
  void ShowWatchAdPanel(bool show);
  void WatchAd();
  void ShowGemsReceived(int gems);
  void ShowNoAdsAvailable();
  void ShowStory();
  void HideStory();
  void PlayTutorialAnimation();
  void DisableTutorialAnimator();
  void DisableTutorialAnime() { DisableTutorialAnimator(); }
  static void PlayButtonSound();
  static void DestroyLoading();

  // The design bar

  Ref<Node> optionsPanel;
  Ref<Image> optionButton1;
  Ref<Image> optionButton2;
  Ref<Image> optionButton3;
  std::vector<Ref<Node>> bgButtonHighlights;
  /// The design that confirming stores.
  int confirmOptionNumber = 0;

  void ShowSelectOptions();
  void HideSelectOptions();
  void ShowHideOptionsPanel(bool show);
  /// Previews a design on the selected slot, storing nothing.
  void SelectImageForCurrentObject(int option);
  void UpdateButtonHighlights(int option);
  void ConfirmApplyOption();
  void ConfirmApplyOptionWithouHide();
  void CancelApplyOption();
  void ShowHideBlueprints(bool show);
  /// Edit buttons ignore taps for that long.
  void CanClickEditDelayed(float delay);

  // Completing the room

  Ref<Text> objectsRemainingToUnlock;
  Ref<Node> roomCompletePanel;
  Ref<Text> roomCompleteHeaderText;
  Ref<Node> missingStoryPanel;
  Ref<Text> someCharacterNameText;
  Ref<Text> levelEndStoryText;
  Ref<Text> levelEndRewardStoryText;
  Ref<Image> levelEndCharacterImage;
  Ref<Image> levelEndCharacter2Image;
  Ref<Button> continueButton;
  Ref<Node> rewardPanel;
  Ref<Node> finalRewardScreen;
  Ref<UITextTypeWriter> finalStoryText;
  Ref<Button> claimButton;
  Ref<Button> doubleRewardButton;

  /// Shows the progress, and marks the room complete when `count` reaches its total.
  void UpdateObjectsLeftToUnlock(int count);
  void ShowRoomCompletedPopUp();
  /// The first time the reveal, the second time the reward.
  void ShowRewardScreen();
  void FinishFinalStoryAndShowRewards();
  void EnableRewardContinueButton();
  void DoubleReward();
  /// Pays once for each room; twice over when `GameConstants::WatchedAdOnLevelEnd` is set.
  void ClaimReward();
  void GoToLevelSelectAfterCompletion();
  /// Whether the rating was asked on the way out of a completed room, which then goes on to the carousel.
  bool AskedRatingOnLeaving() const { return asked_rating_on_leaving_; }

  // Photos

  Ref<Node> screenshotButton;
  Ref<Node> cancelScreenshotButton;
  Ref<Node> screenshotPanel;
  Ref<Image> screenshotImage;
  Ref<Node> saveToGalleryButton;
  Ref<Node> screenshotSavedConfirmation;
  Ref<Node> ssPermissionsPanel;
  Ref<Node> tutorialArrow;

  void Screenshot();
  void ClickScreenshot();
  void CancelScreenshot();
  bool IsTakingPhoto() const { return taking_photo_; }
  void ShareScreenshot();
  void SaveToGallery();
  void ShowHideSSPermission(bool show);
  /// Hides the price tags, or brings back those that it hid.
  void ToggleRoomDetails(bool show);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;

  void DescribeLives(Schema& schema);
  void DescribePopups(Schema& schema);
  void DescribeDesignBar(Schema& schema);
  void DescribeCompletion(Schema& schema);
  void DescribePhotos(Schema& schema);

  void RunDebugKeys();
  void ShowLevelNumbers();
  /// False, with the reason or the seasonal track on the screen, when no level is to start yet.
  bool PrepareToPlay();
  Task ShowFor(Ref<Node> node, float seconds);

  void ShowLives();
  void ShowLifeOffer();
  /// What the out-of-lives popup plays; none for the main level.
  std::function<void()> playWithLife_;
  void SetUpNotEnoughCoins();
  void ShowPiggyUIAuto();

  void HideAllButtons();
  /// Stores the design and opens further slots.
  void SelectDelayed();
  /// Both end the selection and go back to edit-design mode; the first stores the design.
  void SelectDelayedEditDesignConfirm();
  void SelectDelayedEditDesign();

  void SetUpCompletion();
  Task ShowFinalReward();
  void ContinueOnReward();
  void LeaveUnclaimed();

  void HideForPhoto();
  void ShowHideAllUnlockButtons(bool show);
  Task Capture();
  void HideScreenshotSaved();

  TaskHandle touchBlockerTask;
  TaskHandle goToTaskArrow;
  /// The reveal has not yet run on this visit.
  bool firstTime = true;
  bool asked_for_rating_ = false;
  bool asked_rating_on_leaving_ = false;
  bool taking_photo_ = false;

  // What is hidden for a photo or for the tutorial.
  std::vector<Ref<UnlockButton>> allButtons;
  std::vector<Ref<Node>> allObjToHide;
  std::vector<Ref<SceneObject>> allOutlineSceneObjects;
  /// The last photo, as PNG.
  std::string saveBytes;
};

}  // namespace nestwell
