/*
 * Lets the player preview designs on the selected slot, then stores or drops the choice. A preview
 * changes only the slot's temporary option and confirmOptionNumber; confirming copies that number
 * into optionsSelected, and cancelling shows the stored design again. Both endings split on
 * whether edit-design mode is on: there the selection is dropped and editing resumes, while in
 * normal play further slots are opened. The selected slot is held by GameManager, so these methods
 * read it afresh.
 */
#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/world.h"
#include "rooms/editing/blueprints.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/story/ui_story_selection_handler.h"

namespace nestwell {
namespace {

constexpr int kTagsToChooseFrom = 3;
constexpr float kGateSecondsAfterBlueprint = 2;

Ref<SceneObject> Selection() { return GameManager::instance->currentSelectedObject; }

/// Opens the slot's dependencies and, the fewer tags that leaves, the further along the first of them.
void SpreadEligibility(Ref<SceneObject> slot) {
  slot->MakeDependenciesEligible();
  const auto tags = std::ssize(World::FindAll<UnlockButton>());
  if (tags == 0) return;
  for (auto step = tags; step < kTagsToChooseFrom && !slot->dependencies.empty(); ++step) {
    slot = slot->dependencies.front();
    slot->MakeDependenciesEligible();
  }
}

}  // namespace

void UIManager::HideAllButtons() {
  for (const auto& tag : World::FindAll<UnlockButton>()) {
    // PopInOut toggles, so without this check a closed tag would open.
    if (tag->isButtonOut) tag->PopInOut();
  }
}

void UIManager::ShowSelectOptions() {
  // Starts from the design now on show, so confirming without touching a button stores that one. A
  // slot must be selected before this is called.
  confirmOptionNumber = Selection()->tempSelectedOption;
  UpdateButtonHighlights(confirmOptionNumber);
  storyPanel->SetActive(false);
  storyCanvasHandler->storySelectionHandler->OnEnterAnimation();
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
}

void UIManager::HideSelectOptions() {
  storyCanvasHandler->storySelectionHandler->OnExitAnimation();
  storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
}

void UIManager::ShowHideOptionsPanel(bool show) { optionsPanel->SetActive(show); }

void UIManager::SelectImageForCurrentObject(int option) {
  if (!GameConstants::dontPlayUnlockSounds)
    AudioManager::PlayOneShot(AudioManager::AllSounds::CHOOSE_FURNITURE);
  const auto slot = Selection();
  if (!slot) return;
  slot->ShowDesign(option);
  // Read back from the slot after ShowDesign, so confirming stores what the slot holds and not the
  // raw argument.
  confirmOptionNumber = slot->tempSelectedOption;
  slot->SelectObject();
}

// An option outside the list leaves every highlight off.
void UIManager::UpdateButtonHighlights(int option) {
  for (int i = 0; i < std::ssize(bgButtonHighlights); ++i) bgButtonHighlights[i]->SetActive(i == option);
}

// Does nothing without a selection, so a stray confirm stores nothing and plays no sound.
void UIManager::ConfirmApplyOption() {
  const auto slot = Selection();
  if (!slot) return;
  AudioManager::PlayOneShot(AudioManager::AllSounds::CONFIRM);
  hideCrossButton = false;
  HideSelectOptions();
  slot->CreateParticles();
  if (storyCanvasHandler->editDesign->isEditing) {
    SelectDelayedEditDesignConfirm();
  } else {
    GameManager::instance->CheckIfNoPurchaseButton();
    ConfirmApplyOptionWithouHide();
  }
}

void UIManager::ConfirmApplyOptionWithouHide() {
  if (!Selection()) return;
  EventsHelper::LogTutorialEvent("confirmfurniture");
  SelectDelayed();
}

void UIManager::SelectDelayed() {
  // The design is stored even at level 1, where the method then stops before opening slots or
  // showing the completion popup.
  Selection()->optionsSelected() = confirmOptionNumber;
  if (GameConstants::Level == 1) return;
  SpreadEligibility(Selection());
  if (GameManager::instance->RewardAvailable()) ShowRoomCompletedPopUp();
}

void UIManager::CancelApplyOption() {
  PlayButtonSound();
  hideCrossButton = false;
  HideSelectOptions();
  const auto slot = Selection();
  // Undoes the preview by showing the stored design again.
  if (slot) slot->ShowDesign(slot->optionsSelected());
  if (storyCanvasHandler->editDesign->isEditing) {
    if (slot) slot->CreateParticles();
    SelectDelayedEditDesign();
  } else if (slot) {
    slot->MakeDependenciesEligible();
  }
}

void UIManager::SelectDelayedEditDesignConfirm() {
  // Has to come first, because the next call clears the selection.
  Selection()->optionsSelected() = confirmOptionNumber;
  SelectDelayedEditDesign();
}

void UIManager::SelectDelayedEditDesign() {
  storyCanvasHandler->storyHUDHandler->OnClickEditDesign();
  GameManager::instance->currentSelectedObject = {};
  storyCanvasHandler->editDesign->isEditingWithEditDesign = false;
}

void UIManager::ShowHideBlueprints(bool show) {
  const auto room = GameManager::instance;
  // Only hiding touches the blueprint; the outlines below are refreshed for either value of show.
  if (!show) {
    room->blueprint->Get<Blueprints>()->ShowHideBlueprint(false);
    CanClickEditDelayed(kGateSecondsAfterBlueprint);
  }
  // The first-run tutorial ends with the tags hidden.
  if (!GameConstants::editDesignModeEnabled || GameConstants::EditDesignTutorialComplete) return;
  for (const auto& slot : room->allObjects) {
    if (slot->IsOnOffer()) slot->ShowOutLine();
  }
}

void UIManager::CanClickEditDelayed(float delay) {
  canClickEditButtons = false;
  // A new call restarts the wait: after two calls of 2 seconds, one second apart, taps work again
  // at 3 seconds.
  CancelInvoke("CanClickEdit");
  Invoke("CanClickEdit", delay, [this] { canClickEditButtons = true; });
}

}  // namespace nestwell
