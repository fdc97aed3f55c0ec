/*
 * Registers the parts of the HUD manager under text names, so that scene data can fill its
 * references and call its methods. Describe is the entry point: it registers the general part and
 * then hands the same schema to one helper for each area, such as lives, popups and photos. Field
 * ties a name to a member, and Action ties a name to something that can be called. A member or
 * method left out of these lists still works from C++ but cannot be reached by name.
 */
#include "base/sharing/leaderboard_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_button.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/story/ui_particle_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/widgets/ui_text_type_writer.h"

namespace nestwell {

// The strings are the contract with the rooms, not the C++ names. A member can be renamed freely
// as long as its string stays, while a changed string loses the rooms that still use the old one.
void UIManager::Describe(Schema& schema) {
  // Needed by far more than the story: photo mode reaches both the HUD and the design editor
  // through this reference.
  schema.Field("storyCanvasHandler", storyCanvasHandler);
  schema.Field("particleHandler", particleHandler);
  schema.Field("furnitureRewardUI", furnitureRewardUI);
  schema.Field("mainHUD", mainHUD);
  schema.Field("mainPanel", mainPanel);
  schema.Field("playButton", playButton);
  schema.Field("noTouch", noTouch);
  schema.Field("cheatsPanel", cheatsPanel);
  schema.Field("coinsBalanceText", coinsBalanceText);
  schema.Field("gemsValueText", gemsValueText);
  schema.Field("levelText", levelText);
  schema.Field("eventLevelNumText", eventLevelNumText);
  schema.Field("allLevelCompletePanel", allLevelCompletePanel);
  // Actions given with this run on the object being described, so they are valid only as long as
  // it lives.
  schema.Action("ShowMainPanel", this, &UIManager::ShowMainPanel);
  schema.Action("StartGame", this, &UIManager::StartGame);
  schema.Action("PlayWithLife", this, &UIManager::PlayWithLife);
  schema.Action("StartEventLevel", this, &UIManager::StartEventLevel);
  schema.Action("ShiftLevel", this, &UIManager::ShiftLevel);
  schema.Action("ChangeLevel", this, &UIManager::ChangeLevel);
  schema.Action("BackToLevelSelect", this, &UIManager::BackToLevelSelect);
  // This one and PlayButtonSound are registered without an object, as neither call needs a
  // particular HUD manager.
  schema.Action("ShowLeaderboard", &LeaderboardManager::ShowLeaderboard);
  schema.Action("PlayButtonSound", &PlayButtonSound);
  // Rooms of earlier versions may still call these, which the HUD no longer needs to hear of.
  for (const char* retired : {"UpdateCharacterPosForIpad", "LoadCharacters", "ShowHideInitialUnlockButton"}) {
    // The name stays known and the call does nothing, so an older room's button finds an action
    // instead of a missing one.
    schema.Action(retired, [] {});
  }
  // A helper that is not called here leaves its whole area unregistered, so a new one needs its
  // line as well.
  DescribeLives(schema);
  DescribePopups(schema);
  DescribeDesignBar(schema);
  DescribeCompletion(schema);
  DescribePhotos(schema);
}

// Registers the counters, timers and panels for lives. BuyLife is the only action of the group;
// PlayWithLife is registered with the general part in Describe.
void UIManager::DescribeLives(Schema& schema) {
  schema.Field("livesValue", livesValue);
  schema.Field("livesTimer", livesTimer);
  schema.Field("fullText", fullText);
  schema.Field("goldenLifeButton", goldenLifeButton);
  schema.Field("normalLives", normalLives);
  schema.Field("unlimitedLivesForHours", unlimitedLivesForHours);
  schema.Field("unlimitedLivesTimerText", unlimitedLivesTimerText);
  schema.Field("originalLifeBar", originalLifeBar);
  schema.Field("originalLife", originalLife);
  schema.Field("x2LifeEvent", x2LifeEvent);
  schema.Field("notEnoughLivesPanel", notEnoughLivesPanel);
  schema.Field("notEnoughLivesHeaderText", notEnoughLivesHeaderText);
  schema.Field("dynamicCostText", dynamicCostText);
  schema.Field("lifeBoughtPanel", lifeBoughtPanel);
  schema.Field("outOfLivesFace", outOfLivesFace);
  schema.Field("lifeBackFace", lifeBackFace);
  schema.Action("BuyLife", this, &UIManager::BuyLife);
}

// Registers what the popup methods switch on and off. Some of those methods are left out because
// they are reached from code alone by name of the method: GoToTask, ShowQuestNotification and
// ShowNoAdsAvailable, for example, have no action, so a scene cannot ask for them.
void UIManager::DescribePopups(Schema& schema) {
  schema.Field("notEnoughCoinsPanel", notEnoughCoinsPanel);
  schema.Field("notEnoughMemoryPoints", notEnoughMemoryPoints);
  schema.Field("playMoreForMemoryPoints", playMoreForMemoryPoints);
  schema.Field("memoryPointsTip", memoryPointsTip);
  schema.Field("areYouSureExitRoom", areYouSureExitRoom);
  schema.Field("dealsButton", dealsButton);
  schema.Field("newDealNotification", newDealNotification);
  schema.Field("dealsTimerText", dealsTimerText);
  // More than a reference to show: once it is set, ShowDeals returns at once and does not open the
  // scene "SpecialDeal".
  schema.Field("specialDeal", specialDeal);
  schema.Field("piggyBankButton", piggyBankButton);
  schema.Field("piggyBankPanel", piggyBankPanel);
  schema.Field("questButton", questButton);
  // Differs from questButton above by one letter. CollectStar plays its tween on this one, which
  // therefore needs a UITweenScaleOut.
  schema.Field("questsButton", questsButton);
  schema.Field("questsNotification", questsNotification);
  schema.Field("questArrow", questArrow);
  schema.Field("noInternetQuestsPopup", noInternetQuestsPopup);
  schema.Field("eventsPanel", eventsPanel);
  schema.Field("noInternetEventsPopup", noInternetEventsPopup);
  // Has to know the clips "SettingsPopout" and "SettingsPopin", which SettingsPopInOut plays by
  // name.
  schema.Field("settingsPopout", settingsPopout);
  schema.Field("settingsPopCloseButton", settingsPopCloseButton);
  schema.Field("watchAdPanel", watchAdPanel);
  schema.Field("watchAdPanelNormal", watchAdPanelNormal);
  // Spelled this way in both the string and the member; correcting the string alone would cut the
  // link to scenes that use it.
  schema.Field("watchAdPanelGary", watchAdPanelGary);
  schema.Field("watchAdPanelText", watchAdPanelText);
  schema.Field("gemsReceivedPanel", gemsReceivedPanel);
  schema.Field("rewardedGemsValueText", rewardedGemsValueText);
  schema.Field("totalGemsReceivedText", totalGemsReceivedText);
  schema.Field("noAdsAvailablePanel", noAdsAvailablePanel);
  schema.Field("storyPanel", storyPanel);
  // ShowStory looks for a UITextTypeWriter on this text and starts it.
  schema.Field("storyText", storyText);
  // Shared by the tutorial and photo mode, so its clips must include "HideBottomPanel", which
  // Screenshot plays.
  schema.Field("tutorialAnimator", tutorialAnimator);
  // Holds several buttons under one name; PlayTutorialAnimation hides them all.
  schema.Field("infoPopupButtons", infoPopupButtons);
  // The argument type comes from the method itself: a flag here, a number of gems for
  // ShowGemsReceived.
  schema.Action("ShowNotEnoughCoins", this, &UIManager::ShowNotEnoughCoins);
  schema.Action("ShowHideAreYouSureExit", this, &UIManager::ShowHideAreYouSureExit);
  schema.Action("LoadStore", this, &UIManager::LoadStore);
  schema.Action("OpenSettings", this, &UIManager::OpenSettings);
  schema.Action("SettingsPopInOut", this, &UIManager::SettingsPopInOut);
  schema.Action("ShowDeals", this, &UIManager::ShowDeals);
  schema.Action("ShowHideQuests", this, &UIManager::ShowHideQuests);
  schema.Action("ShowHideNoInternetQuests", this, &UIManager::ShowHideNoInternetQuests);
  schema.Action("CollectStar", this, &UIManager::CollectStar);
  schema.Action("ShowHideEvents", this, &UIManager::ShowHideEvents);
  schema.Action("ShowHideNoInternet", this, &UIManager::ShowHideNoInternet);
  schema.Action("ShowHidePlayButton", this, &UIManager::ShowHidePlayButton);
  schema.Action("ShowWatchAdPanel", this, &UIManager::ShowWatchAdPanel);
  schema.Action("WatchAd", this, &UIManager::WatchAd);
  schema.Action("ShowGemsReceived", this, &UIManager::ShowGemsReceived);
  schema.Action("ShowStory", this, &UIManager::ShowStory);
  schema.Action("HideStory", this, &UIManager::HideStory);
  schema.Action("DisableTutorialAnimator", this, &UIManager::DisableTutorialAnimator);
  // A separate method from the one registered above, in spite of the similar name, so the two
  // entries are not duplicates.
  schema.Action("DisableTutorialAnime", this, &UIManager::DisableTutorialAnime);
  // ShowHidePiggyBank has two overloads, and a plain pointer to it would not say which is meant.
  // The lambda picks the one that takes a flag; the one without arguments, which updates the
  // button and books the offer, is not reachable by name.
  schema.Action<bool>("ShowHidePiggyBank", [this](bool show) { ShowHidePiggyBank(show); });
}

// Registers the bar for choosing a design. The three option buttons are separate members, so a
// fourth would need both a member and a line here. ShowHideOptionsPanel, which the story methods
// call, is not an action.
void UIManager::DescribeDesignBar(Schema& schema) {
  schema.Field("optionsPanel", optionsPanel);
  schema.Field("optionButton1", optionButton1);
  schema.Field("optionButton2", optionButton2);
  schema.Field("optionButton3", optionButton3);
  schema.Field("bgButtonHighlights", bgButtonHighlights);
  schema.Action("SelectImageForCurrentObject", this, &UIManager::SelectImageForCurrentObject);
  schema.Action("ConfirmApplyOption", this, &UIManager::ConfirmApplyOption);
  schema.Action("CancelApplyOption", this, &UIManager::CancelApplyOption);
  schema.Action("ShowHideBlueprints", this, &UIManager::ShowHideBlueprints);
}

// Registers the end of a room, from its story to the reward. The popup itself has no action:
// HideStory opens it through ShowRoomCompletedPopUp when a reward is available.
void UIManager::DescribeCompletion(Schema& schema) {
  schema.Field("objectsRemainingToUnlock", objectsRemainingToUnlock);
  schema.Field("roomCompletePanel", roomCompletePanel);
  schema.Field("roomCompleteHeaderText", roomCompleteHeaderText);
  schema.Field("missingStoryPanel", missingStoryPanel);
  schema.Field("someCharacterNameText", someCharacterNameText);
  schema.Field("levelEndStoryText", levelEndStoryText);
  schema.Field("levelEndRewardStoryText", levelEndRewardStoryText);
  schema.Field("levelEndCharacterImage", levelEndCharacterImage);
  schema.Field("levelEndCharacter2Image", levelEndCharacter2Image);
  schema.Field("continueButton", continueButton);
  schema.Field("rewardPanel", rewardPanel);
  schema.Field("finalRewardScreen", finalRewardScreen);
  schema.Field("finalStoryText", finalStoryText);
  schema.Field("claimButton", claimButton);
  schema.Field("doubleRewardButton", doubleRewardButton);
  schema.Action("ShowRewardScreen", this, &UIManager::ShowRewardScreen);
  schema.Action("FinishFinalStoryAndShowRewards", this, &UIManager::FinishFinalStoryAndShowRewards);
  schema.Action("EnableRewardContinueButton", this, &UIManager::EnableRewardContinueButton);
  schema.Action("DoubleReward", this, &UIManager::DoubleReward);
  schema.Action("ClaimReward", this, &UIManager::ClaimReward);
  schema.Action("GoToLevelSelectAfterCompletion", this, &UIManager::GoToLevelSelectAfterCompletion);
}

// Registers the controls of photo mode. The lists of hidden nodes and the picture's bytes are
// absent, because the code fills them while it runs.
void UIManager::DescribePhotos(Schema& schema) {
  schema.Field("screenshotButton", screenshotButton);
  schema.Field("cancelScreenshotButton", cancelScreenshotButton);
  schema.Field("screenshotPanel", screenshotPanel);
  schema.Field("screenshotImage", screenshotImage);
  schema.Field("saveToGalleryButton", saveToGalleryButton);
  schema.Field("screenshotSavedConfirmation", screenshotSavedConfirmation);
  schema.Field("ssPermissionsPanel", ssPermissionsPanel);
  // The one reference here that photo mode tests before use, so a room may leave it unset. The
  // others are used without a test and have to be filled.
  schema.Field("tutorialArrow", tutorialArrow);
  schema.Action("Screenshot", this, &UIManager::Screenshot);
  schema.Action("ClickScreenshot", this, &UIManager::ClickScreenshot);
  schema.Action("CancelScreenshot", this, &UIManager::CancelScreenshot);
  schema.Action("ShareScreenshot", this, &UIManager::ShareScreenshot);
  schema.Action("SaveToGallery", this, &UIManager::SaveToGallery);
  // SaveToGallery opens this panel from code; the action lets a button close it by passing false.
  schema.Action("ShowHideSSPermission", this, &UIManager::ShowHideSSPermission);
}

}  // namespace nestwell
