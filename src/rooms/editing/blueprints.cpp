/*
 * Opens and closes the plan, and picks the screen that follows it. Show notes whether the
 * edit-design panel was active, then clears the HUD and that panel away. Hide starts the closing
 * animation and leaves the rest to Deactivate, which runs kClosingSeconds later and uses the note
 * to choose the way back. In between, canClick and the UIManager's canClickEditButtons are both
 * off.
 */
#include "rooms/editing/blueprints.h"

#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

constexpr double kClosingSeconds = 1;

}  // namespace

void Blueprints::OnStart() {
  // A wide screen has room for the button beside the plan.
  if (GameConstants::isUltraWideDevice() && continueButton) {
    continueButton->SetLocalPosition({continueButton->LocalPosition().x, 0});
  }
}

void Blueprints::OnUpdate() {
  if (Input::WasKeyPressed("8")) Get<Animator>()->Play("blueprintShow");
  if (Input::WasKeyPressed("9")) Get<Animator>()->Play("blueprintHide");
}

void Blueprints::OnBack() {
  if (canClick) UIManager::instance->ShowHideBlueprints(false);
}

void Blueprints::ShowHideBlueprint(bool show) { show ? Show() : Hide(); }

void Blueprints::Show() {
  const auto canvas = UIStoryCanvasHandler::instance;
  // This must be read before StepAside, which deactivates the panel and would make the answer
  // false every time.
  returnToEditing_ = canvas->editDesign->GetNode().IsActive();
  canvas->storyHUDHandler->OnExitAnimation();
  canvas->editDesign->StepAside();
  SetActive(true);
  Get<Animator>()->Play("blueprintShow");
}

void Blueprints::Hide() {
  if (!canClick) return;
  // A second call during the closing animation stops at the check above, so Deactivate is
  // scheduled once. OnEnable sets the flag again at the next opening.
  canClick = false;
  UIManager::instance->canClickEditButtons = false;
  Get<Animator>()->Play("blueprintHide");
  Invoke("Deactivate", kClosingSeconds, [this] { Deactivate(); });
}

void Blueprints::Deactivate() {
  UIManager::instance->canClickEditButtons = true;
  if (GameConstants::PiggyReviewModeOn) {
    PiggyBankManager::ProcessPiggyBank();
    UIManager::instance->piggyBankButton->SetActive(PiggyBankManager::isPiggyBankOn);
  }
  // Back where the plan was opened: edit-design mode from its own button, and the room from the HUD's, where
  // the player has not asked to edit anything.
  const auto canvas = UIStoryCanvasHandler::instance;
  if (GameConstants::editDesignModeEnabled && !GameConstants::blueprintTutorial && returnToEditing_) {
    canvas->storyHUDHandler->OnClickEditDesign();
  } else {
    // StepAside left the mode on when the plan opened, so the way to the HUD has to end it here.
    canvas->editDesign->isEditing = false;
    canvas->storyHUDHandler->OnEnterAnimation();
    GameConstants::blueprintTutorial = false;
  }
  SetActive(false);
}

void Blueprints::Describe(Schema& schema) { schema.Field("continueButton", continueButton); }

}  // namespace nestwell
