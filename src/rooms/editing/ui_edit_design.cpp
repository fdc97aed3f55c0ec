/*
 * Runs the edit-design panel: its progress bar, its "keep unlocking" message and the way out of
 * the mode. The panel being active and the mode being on are separate states. OnEnable turns
 * isEditing on, StepAside hides the panel but leaves the flag alone, and OnClickExitEditDesign
 * does both. Price tags hidden on the way in are remembered in allUnlockButton until they are
 * shown again.
 */
#include "rooms/editing/ui_edit_design.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/editing/edit_button.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr double kPopInDelay = 0.02;
constexpr float kGateSecondsAfterExit = 2;
constexpr double kMessageSeconds = 2.5;

}  // namespace

bool UIEditDesign::IsShown() const { return GetNode().IsActive(); }

void UIEditDesign::OnEnable() {
  ShowProgress();
  isEditing = true;
  // The panel may have been put aside with a message still open, so each return starts without
  // one.
  keepUnlockingPanel->SetActive(false);
  if (!GameConstants::EditDesignTutorialComplete) tutorial->SetActive(true);
}

void UIEditDesign::ShowProgress() {
  const auto room = GameManager::instance;
  // Cleaning up is no furniture.
  const int chores =
      std::ranges::any_of(room->allObjects, [](const auto& slot) { return slot->isCleanUpObject; });
  const int bought = std::max(0, room->totalUnlockedObjects - chores);
  const int total = room->totalNumOfObjectsToBeUnlocked - chores;
  progressText->SetText(fmt::format("{}/{}", bought, total));
  progressSlider->maxValue = static_cast<float>(total);
  progressSlider->SetValue(static_cast<float>(bought));
}

void UIEditDesign::OnUpdate() {
  if (Input::WasReleased()) Invoke("PopoutAllButtons", kPopInDelay, &PopoutAllButtons);
}

void UIEditDesign::PopoutAllButtons() {
  for (const auto& button : World::FindAll<EditButton>()) {
    if (button->isButtonOut) button->ForcePopIN();
  }
}

void UIEditDesign::OnBack() {
  // The back key closes the message first, and only the next press leaves the mode. While the
  // tutorial is up, it does nothing more.
  if (keepUnlockingPanel->IsActive()) return StopKeepUnlocking();
  if (!tutorial->IsActive()) OnClickExitEditDesign();
}

void UIEditDesign::StepAside() {
  for (const auto& slot : GameManager::instance->allObjects) slot->ShowHideEditButton(false);
  SetActive(false);
}

void UIEditDesign::OnClickExitEditDesign() {
  const auto ui = UIManager::instance;
  // The blueprint turns this flag off while it closes, so the mode cannot be left during that
  // time.
  if (!ui->canClickEditButtons) return;
  GameConstants::TutorialComplete = true;
  GameConstants::TutorialBluePrintComplete = true;
  ui->CanClickEditDelayed(kGateSecondsAfterExit);
  StepAside();
  isEditing = false;

  const auto hud = UIStoryCanvasHandler::instance->storyHUDHandler;
  hud->OnEnterAnimation();
  hud->OnClickExitDesignEdit();
  ShowAllUnlockButtons(true);
  QuestManager::CheckIfAnyQuestIsCompleted();
}

void UIEditDesign::ShowAllUnlockButtons(bool show) {
  // The tags are collected before the loop hides them, and the loop walks only this list. Adding
  // to it, rather than replacing it, keeps tags that an earlier call hid.
  if (!show) std::ranges::copy(World::FindAll<UnlockButton>(), std::back_inserter(allUnlockButton));
  for (const auto& tag : allUnlockButton) tag->SetActive(show && !tag->myObject->isUnlocked());
  if (show) allUnlockButton.clear();
}

void UIEditDesign::ShowKeepUnlocking(std::string_view furniture_name) {
  keepUnlockingText->SetText(fmt::format("{} {}", Term{"keepDecorating"}.Translated(), furniture_name));
  keepUnlockingPanel->SetActive(true);
  // The timer of an earlier message would close this one too soon: with messages at 0 and 2
  // seconds, the panel would go at 2.5 instead of 4.5.
  hiding_message_.Stop();
  hiding_message_ = StartTask(HideKeepUnlocking());
}

Task UIEditDesign::HideKeepUnlocking() {
  co_await Seconds(kMessageSeconds);
  keepUnlockingPanel->SetActive(false);
}

// The timer is left running; it can only hide the panel again, and ShowKeepUnlocking stops it
// before a new message counts down.
void UIEditDesign::StopKeepUnlocking() {
  UIManager::PlayButtonSound();
  keepUnlockingPanel->SetActive(false);
}

void UIEditDesign::Describe(Schema& schema) {
  schema.Field("progressSlider", progressSlider);
  schema.Field("progressText", progressText);
  schema.Field("keepUnlockingPanel", keepUnlockingPanel);
  schema.Field("keepUnlockingText", keepUnlockingText);
  schema.Field("tutorial", tutorial);
  schema.Action("OnClickExitEditDesign", this, &UIEditDesign::OnClickExitEditDesign);
  schema.Action("StopKeepUnlocking", this, &UIEditDesign::StopKeepUnlocking);
}

}  // namespace nestwell
