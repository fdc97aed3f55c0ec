/*
 * Makes a slot the room's current selection, after a tap in the room, a tap for editing or a
 * purchase. The two tap routes check the screens and the unlocked mark and then reach Select,
 * which adds sound, animation and the options; the purchase route skips the sound and animation.
 * They meet in BecomeSelection, which is where the room's selection changes hands.
 */
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_selection_handler.h"

namespace nestwell {

void SceneObject::SelectObject() {
  const auto canvas = UIStoryCanvasHandler::instance;
  if (!canvas || canvas->editDesign->IsShown()) return;
  canvas->storySelectionHandler->ShowHideCancelButton(true);
  if (UIManager::instance->allowBuyItem && isUnlocked()) Select();
}

void SceneObject::SelectObjectForEdit() {
  const auto canvas = UIStoryCanvasHandler::instance;
  const auto ui = UIManager::instance;
  if (!isUnlocked() || !(ui->mainHUD->IsActive() || canvas->editDesign->IsShown())) return;
  canvas->storySelectionHandler->ShowHideCancelButton(true);
  if (!ui->allowBuyItem) return;
  // The other slot goes through its own checks in SelectObject before it is selected.
  otherSelectObject ? otherSelectObject->SelectObject() : Select();
}

void SceneObject::Select() {
  if (!GameConstants::dontPlayUnlockSounds)
    AudioManager::PlayOneShot(AudioManager::AllSounds::FURNITURE_CLICK);
  if (const auto animator = Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(animator->defaultClip);
  }
  BecomeSelection();

  const auto ui = UIManager::instance;
  if (justpurchased && HasGift()) {
    // The gift is about to take the screen.
    ui->ShowHideOptionsPanel(false);
    ui->mainHUD->SetActive(false);
  } else {
    ui->ShowSelectOptions();
  }
  // Cleared after use, so the gift branch is taken at most once for a purchase.
  justpurchased = false;
}

void SceneObject::SelectObjectWithoutAnimation() {
  UIStoryCanvasHandler::instance->storySelectionHandler->ShowHideCancelButton(false);
  BecomeSelection();
  if (!HasGift()) UIManager::instance->ShowSelectOptions();
}

void SceneObject::BecomeSelection() {
  const auto room = GameManager::instance;
  // A preview that was never confirmed does not outlast its selection.
  if (const auto previous = room->currentSelectedObject; previous && previous.Get() != this) {
    previous->ShowDesign(previous->optionsSelected());
  }
  room->currentSelectedObject = this;
  for (const auto& slot : dependencies) slot->isEligibleToUnlock() = true;
  room->ShowOptionButtons(optionsImages);
}

}  // namespace nestwell
