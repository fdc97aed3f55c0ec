/*
 * Runs the room's main HUD: which buttons the player's progress allows, the fold-out menu, and the
 * ways into editing, blueprints, settings and the menu scene. OnEnterAnimation picks the layout,
 * shows the HUD and closes the selection screen; OnExitAnimation folds the menu and hides it.
 * Timers started on entry look for an unclaimed gift and for completed quests, and both hold back
 * while certain other screens are up. Editing hides the slots on offer and keeps them in a list,
 * from which OnClickExitDesignEdit brings them back.
 */
#include "rooms/story/ui_story_hud_handler.h"

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "base/sharing/leaderboard_manager.h"
#include "economy/lives/energy_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/gifts/gifts.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/room_popups.h"
#include "platform/log.h"
#include "rooms/editing/blueprints.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_selection_handler.h"
#include "rooms/story/ui_tutorial_handler.h"

namespace nestwell {
namespace {

// The deal button needs a launch counter of at least 2, so it is absent during the first counted
// launch.
constexpr int kFirstLaunchWithDeals = 2;
constexpr double kGiftCheckPeriod = 1;
constexpr double kQuestCheckDelay = 0.5;
constexpr double kHomeButtonDelay = 0.7;
// Counted from the moment the home button wakes: home works after 0.7 seconds, edit after 0.7 +
// 0.8 = 1.5.
constexpr double kEditButtonFurtherDelay = 0.8;
constexpr float kMenuPopSeconds = 0.2f;
constexpr float kMenuEntryGap = 0.1f;

void PopTo(const Ref<Node>& node, Vec2 scale, float delay = 0) {
  // Ends an earlier tween on the node, so that two of them do not drive its scale at once.
  Tween::Kill(node);
  // The node stays at zero size until the delay is over.
  node->scale = {};
  Tween::Scale(node, scale, kMenuPopSeconds).Ease(Easing::OutBack).Delay(delay);
}

}  // namespace

void UIStoryHUDHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  storyCanvasHandler = owner;
  // Recorded at set-up, before the text can have been moved by the HUD.
  startPositionPiggyText = piggyTextRectElement->anchoredPosition;
  SetActive(false);
}

void UIStoryHUDHandler::OnEnterAnimation() {
  tutorialComplete = GameConstants::TutorialComplete;
  // The HUD can be entered many times, and the test for a running timer keeps a second one from
  // starting. The first check comes one period after entry, not at once.
  if (FurnitureRewardHandler::IsGiftUnclaimed() && !IsInvoking("FurnitureReward")) {
    InvokeRepeating("FurnitureReward", kGiftCheckPeriod, kGiftCheckPeriod, [this] { FurnitureReward(); });
  }
  ChooseLayout();
  // Folds a menu left open from before, so that the HUD appears with it closed.
  OnClickArrowDownState();
  SetActive(true);
  storyCanvasHandler->storySelectionHandler->OnExitAnimation();
}

// Exactly one of three stages holds: before the first level, before the blueprint, or full. Before
// the first level the play button shows with its arrow. After it the play button gives way to the
// blueprint arrow, and the blueprint and settings buttons follow once TutorialStep has passed
// kAfterFirstWin.
void UIStoryHUDHandler::ChooseLayout() {
  const bool before_first_level = !GameConstants::TutorialPlayMatch3Complete;
  const bool before_blueprint = !before_first_level && !GameConstants::TutorialBluePrintComplete;
  const bool full = !before_first_level && !before_blueprint;
  const bool blueprint_due =
      before_blueprint && GameConstants::TutorialStep > UITutorialHandler::kAfterFirstWin;

  for (const auto& node :
       {containerRectElement, homeButtonRectElement, editDesignButtonRectElement, arrowRectTransform}) {
    node->SetActive(full);
  }
  bluePrintButton->SetActive(full || blueprint_due);
  settingsButton->SetActive(full || blueprint_due);
  match3Button->SetActive(!before_blueprint);
  dealButtonRectElement->SetActive(full && GameConstants::NewGameLaunchCounter >= kFirstLaunchWithDeals);
  tutorialBlackPanelRectTransform->SetActive(!full);
  tutorialArrowRectTransform->SetActive(before_first_level);
  tutorialBluePrintArrowRectTransform->SetActive(before_blueprint);
  // The short delay lets other screens open first; CheckQuests looks at them when it runs.
  if (full) Invoke("CheckQuests", kQuestCheckDelay, [this] { CheckQuests(); });
}

void UIStoryHUDHandler::OnExitAnimation() {
  OnClickArrowDownState();
  SetActive(false);
}

void UIStoryHUDHandler::OnEnable() {
  if (GameConstants::Level < Gifts::kFirstLevel) {
    // The daily bonus is not opened below this level, so the login is marked as done and holds up
    // nothing that waits for it.
    UIManager::instance->dailyLoginDone = true;
  } else if (dailyBonusElement && !QuestManager::RewardsPending) {
    dailyBonusElement->SetActive(true);
  }
  ShowHidePiggyBank();
  // Runs each time the HUD is enabled, so both buttons are briefly dead after every return to it.
  StartTask(EnableEditDesignButton());
}

Task UIStoryHUDHandler::EnableEditDesignButton() {
  const auto home = homeButtonRectElement->Get<Button>();
  const auto edit = editDesignButtonRectElement->Get<Button>();
  home->interactable = false;
  edit->interactable = false;
  co_await Seconds(kHomeButtonDelay);
  home->interactable = true;
  co_await Seconds(kEditButtonFurtherDelay);
  edit->interactable = true;
}

void UIStoryHUDHandler::OnUpdate() {
  UpdatePiggyTimer();
  // Either the life count or the infinite sign is visible, not both.
  if (const auto lives = EnergyManager::Instance) {
    lifeTextRectTransform->SetActive(!lives->InfiniteLifeActive());
    infiniteLifeIconRectTransform->SetActive(lives->InfiniteLifeActive());
  }
}

void UIStoryHUDHandler::FurnitureReward() {
  const auto ui = UIManager::instance;
  const bool due = FurnitureRewardHandler::IsGiftUnclaimed() && !ui->furnitureRewardUI->IsLive();
  // Leaves the repeating timer running, so the gift is tried again a second later.
  if (due && MustGiftWait()) return;
  // Reached when the gift can open or is no longer due; either way the checks have done their
  // work.
  CancelInvoke("FurnitureReward");
  if (!due) return;
  // The HUD leaves before the gift panel appears.
  OnExitAnimation();
  ui->ShowFurnitureReward(true);
  ui->furnitureRewardUI->ShowReward(
      FurnitureRewardHandler::AllFurnitureRewards{GameConstants::FurnitureRewardUnclaimed.Get()},
      GameConstants::FurnitureRewardUnclaimedValue);
}

bool UIStoryHUDHandler::MustGiftWait() const {
  const auto ui = UIManager::instance;
  if (GameManager::instance->IsRewardWaiting() || ui->roomCompletePanel->IsActive()) return true;
  if (Scenes::IsLoaded("RateApp")) return true;
  // The login, popup and quest checks apply from this level on. Below it the gift waits just for
  // the screens tested above.
  if (GameConstants::Level < Gifts::kFirstLevel) return false;
  return !ui->dailyLoginDone || RoomPopups::IsAnyShowing() || QuestManager::IsShowingNotification();
}

void UIStoryHUDHandler::CheckQuests() {
  const auto ui = UIManager::instance;
  // When another screen is up the check is dropped, not postponed. The next entry with the full
  // layout schedules a new one.
  if (storyCanvasHandler->editDesign->IsShown() || ui->optionsPanel->IsActive()) return;
  if (ui->furnitureRewardUI->IsLive() || ui->roomCompletePanel->IsActive()) return;
  QuestManager::CheckIfAnyQuestIsCompleted();
}

void UIStoryHUDHandler::OnClickArrowButton() {
  toggleArrow ? OnClickArrowDownState() : OnClickArrowUPState();
}

void UIStoryHUDHandler::OnClickArrowUPState() {
  const auto ui = UIManager::instance;
  if (!ui->isSettingsPoped) ui->SettingsPopInOut();
  // SettingsPopInOut is a toggle and may leave the menu closed. In that case toggleArrow stays
  // false and the arrow does not turn.
  if (!ui->isSettingsPoped) return;
  toggleArrow = true;
  settingRectTransform->SetActive(true);
  screenshotRectTransform->SetActive(true);
  PopTo(settingRectTransform, Vec2(1));
  // The entries follow one another at 0, 0.1 and 0.2 seconds.
  PopTo(leaderboardRectTransform, Vec2(1), kMenuEntryGap);
  PopTo(screenshotRectTransform, Vec2(1), 2 * kMenuEntryGap);
  // The negative height turns the arrow upside down while the menu is open.
  PopTo(arrowRectTransform, {1, -1});
}

void UIStoryHUDHandler::OnClickArrowDownState() {
  // Entry and exit both call this without asking whether the menu is open, so a closed menu has to
  // be left as it is.
  if (!toggleArrow) return;
  toggleArrow = false;
  if (const auto ui = UIManager::instance; ui->isSettingsPoped) ui->SettingsPopInOut();
  // Stops pops that are still waiting for their delay, which would otherwise go on scaling the
  // entries after the menu has closed.
  for (const auto& entry : {settingRectTransform, leaderboardRectTransform, screenshotRectTransform})
    Tween::Kill(entry);
  leaderboardRectTransform->SetActive(false);
  screenshotRectTransform->SetActive(false);
  PopTo(arrowRectTransform, Vec2(1));
}

void UIStoryHUDHandler::OnClickEditDesign() {
  Log::Info("OnClickEditDesign");
  OnExitAnimation();
  const auto panel = storyCanvasHandler->editDesign;
  panel->SetActive(true);
  for (const auto& slot : GameManager::instance->allObjects) slot->ShowHideEditButton(true);
  for (const auto& tag : World::FindAll<UnlockButton>()) {
    tag->ForcePopIN();
    tag->HideSubButton();
    // In the panel's own editing mode the slots on offer stay visible. Otherwise they are switched
    // off and remembered for the way out.
    if (panel->isEditingWithEditDesign || !tag->myObject->IsOnOffer()) continue;
    allOutlineSceneObjects.push_back(tag->myObject);
    tag->myObject->SetActive(false);
  }
  panel->ShowAllUnlockButtons(false);
}

void UIStoryHUDHandler::OnClickExitDesignEdit() {
  Log::Info("onclickexitdesignedit");
  // The list is emptied as it is taken, so a second call finds nothing to bring back and the next
  // edit starts with a clean list.
  for (const auto& slot : std::exchange(allOutlineSceneObjects, {})) slot->SetActive(true);
}

void UIStoryHUDHandler::OnClickBluePrintButton(bool show) {
  const auto ui = UIManager::instance;
  // Opening the blueprint blocks the Escape route to the exit prompt, which tests this flag.
  // Closing it here does not set the flag back.
  if (show) ui->canClickEditButtons = false;
  EventsHelper::LogEventOnce("blueprintbutton");
  // Has to be read before the flag is set further down, or the room details would not open on the
  // first use.
  if (!GameConstants::TutorialComplete) ui->ToggleRoomDetails(true);
  if (GameConstants::EditDesignTutorialComplete && !GameConstants::blueprintTutorial) {
    storyCanvasHandler->editDesign->isEditing = true;
  }
  ui->ShowHideBlueprints(show);
  // Both flags are set whether the blueprint is being shown or hidden. From then on the canvas
  // opens on the HUD, and ChooseLayout no longer stops at the blueprint stage.
  GameConstants::TutorialComplete = true;
  GameConstants::TutorialBluePrintComplete = true;
  GameManager::instance->blueprint->Get<Blueprints>()->ShowHideBlueprint(show);
}

void UIStoryHUDHandler::OnClickHomeButton() {
  UIManager::PlayButtonSound();
  KestPlayerPrefs::UploadDeviceData();
  // Written before the load begins, so that code run by the load already sees Story.
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->loadingHandler2->LoadScene("Menu");
}

void UIStoryHUDHandler::OnClickHomeButtonEscape() {
  if (UIManager::instance->canClickEditButtons) exitRoomElement->SetActive(true);
}

void UIStoryHUDHandler::OnClickSettingsButton() {
  OnExitAnimation();
  // The additive load leaves the room in place underneath, so its HUD is taken away first.
  Scenes::Load("Settings", LoadMode::Additive);
}

// Logs the tap and removes the arrow; it does not itself start a level.
void UIStoryHUDHandler::OnClickPlayButton() {
  EventsHelper::LogTutorialEvent("level1playbutton");
  tutorialArrowRectTransform->SetActive(false);
}

void UIStoryHUDHandler::Describe(Schema& schema) {
  schema.Field("containerRectElement", containerRectElement);
  schema.Field("match3Button", match3Button);
  schema.Field("homeButtonRectElement", homeButtonRectElement);
  schema.Field("editDesignButtonRectElement", editDesignButtonRectElement);
  schema.Field("bluePrintButton", bluePrintButton);
  schema.Field("settingsButton", settingsButton);
  schema.Field("dealButtonRectElement", dealButtonRectElement);
  schema.Field("dailyBonusElement", dailyBonusElement);
  schema.Field("exitRoomElement", exitRoomElement);
  schema.Field("infiniteLifeIconRectTransform", infiniteLifeIconRectTransform);
  schema.Field("lifeTextRectTransform", lifeTextRectTransform);
  schema.Field("arrowRectTransform", arrowRectTransform);
  schema.Field("settingRectTransform", settingRectTransform);
  schema.Field("leaderboardRectTransform", leaderboardRectTransform);
  schema.Field("screenshotRectTransform", screenshotRectTransform);
  schema.Field("tutorialBlackPanelRectTransform", tutorialBlackPanelRectTransform);
  schema.Field("tutorialArrowRectTransform", tutorialArrowRectTransform);
  schema.Field("tutorialBluePrintArrowRectTransform", tutorialBluePrintArrowRectTransform);
  schema.Field("unfillPiggyBankButton", unfillPiggyBankButton);
  schema.Field("fullPiggyBankButton", fullPiggyBankButton);
  schema.Field("piggyBankGemsText", piggyBankGemsText);
  schema.Field("piggyBankGemsTextFull", piggyBankGemsTextFull);
  schema.Field("piggyTextRectElement", piggyTextRectElement);
  schema.Field("endsInContainer", endsInContainer);
  schema.Field("endsInText", endsInText);
  schema.Action("OnClickEditDesign", this, &UIStoryHUDHandler::OnClickEditDesign);
  schema.Action("OnClickBluePrintButton", this, &UIStoryHUDHandler::OnClickBluePrintButton);
  schema.Action("OnClickArrowButton", this, &UIStoryHUDHandler::OnClickArrowButton);
  // The close action has no method of its own and shares the ordinary exit, which also folds the
  // menu.
  schema.Action("OnClickCloseButton", this, &UIStoryHUDHandler::OnExitAnimation);
  schema.Action("OnClickHomeButton", this, &UIStoryHUDHandler::OnClickHomeButton);
  schema.Action("OnClickHomeButtonEscape", this, &UIStoryHUDHandler::OnClickHomeButtonEscape);
  schema.Action("OnClickSettingsButton", this, &UIStoryHUDHandler::OnClickSettingsButton);
  schema.Action("OnClickLeaderBoardButton", &LeaderboardManager::ShowLeaderboard);
  schema.Action("OnClickPlayButton", this, &UIStoryHUDHandler::OnClickPlayButton);
}

}  // namespace nestwell
