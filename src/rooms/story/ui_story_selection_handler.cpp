/*
 * Runs the bar for choosing a design, both in the tutorial and after it. In the tutorial,
 * `OnEnterAnimation` shows three arrows and holds back the confirm button, and
 * `OnClickFurnitureButton` swaps the arrows for that button and its own pointer. Once the choice
 * is settled, `OnClickFurnitureResultButton` passes control to the tutorial handler.
 */
#include "rooms/story/ui_story_selection_handler.h"

#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_tutorial_handler.h"

namespace nestwell {

void UIStorySelectionHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  storyCanvasHandler = owner;
  OnExitAnimation();
}

void UIStorySelectionHandler::OnEnterAnimation() {
  const bool teaching = !GameConstants::TutorialComplete;
  if (teaching) {
    // The tutorial handler accepts a result only at this step, so it has to be set before a choice
    // can be made.
    GameConstants::TutorialStep = UITutorialHandler::kChoosingDesign;
    cancelButton->SetActive(false);
    UIManager::instance->ToggleRoomDetails(false);
  }
  ToggleArrows(teaching);
  confirmButton->SetActive(!teaching);
  confirmArrowRectTransform->SetActive(false);
  SetActive(true);
}

void UIStorySelectionHandler::ToggleArrows(bool shown) {
  for (const auto& arrow : {arrow1RectTransform, arrow2RectTransform, arrow3RectTransform})
    arrow->SetActive(shown);
}

void UIStorySelectionHandler::OnClickFurnitureButton() {
  if (GameConstants::TutorialComplete) return;
  ToggleArrows(false);
  confirmButton->SetActive(true);
  confirmArrowRectTransform->SetActive(true);
}

void UIStorySelectionHandler::OnClickFurnitureResultButton() {
  // This is called outside the tutorial too, where the tutorial handler returns at once.
  storyCanvasHandler->tutorialHandler->OnClickConfirmOrCancelButton();
}

void UIStorySelectionHandler::ShowHideCancelButton(bool show) {
  cancelButton->SetActive(show && !UIManager::instance->hideCrossButton);
}

void UIStorySelectionHandler::OnBack() {
  const auto ui = UIManager::instance;
  // Where `hideCrossButton` rules out cancelling, the back key confirms instead, so it never takes
  // a way out that the bar withholds.
  ui->hideCrossButton ? ui->ConfirmApplyOption() : ui->CancelApplyOption();
  // Comes after the choice, so that the tutorial also moves on when the key was used instead of a
  // button.
  OnClickFurnitureResultButton();
}

void UIStorySelectionHandler::Describe(Schema& schema) {
  schema.Field("arrow1RectTransform", arrow1RectTransform);
  schema.Field("arrow2RectTransform", arrow2RectTransform);
  schema.Field("arrow3RectTransform", arrow3RectTransform);
  schema.Field("confirmArrowRectTransform", confirmArrowRectTransform);
  schema.Field("cancelButton", cancelButton);
  schema.Field("confirmButton", confirmButton);
  schema.Action("OnClickFurnitureButton", this, &UIStorySelectionHandler::OnClickFurnitureButton);
  schema.Action("OnClickFurnitureResultButton", this, &UIStorySelectionHandler::OnClickFurnitureResultButton);
  schema.Action("OnClickCloseButton", this, &UIStorySelectionHandler::OnExitAnimation);
}

}  // namespace nestwell
