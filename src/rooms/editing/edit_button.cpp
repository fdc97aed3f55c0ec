/*
 * Runs a slot's marker in edit-design mode. Being enabled refreshes its sprite and name from the
 * slot. A click then either pops its sub-button in or out or, for a locked slot, shows a message
 * on the UIEditDesign panel. The sub-button's click selects the slot for editing and moves that
 * panel out of the way.
 */
#include "rooms/editing/edit_button.h"

#include "base/audio/audio_manager.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_story_canvas_handler.h"

namespace nestwell {

// A marker without a slot has nothing to show and switches itself off.
void EditButton::OnEnable() { myObj ? UpdateStatus() : SetActive(false); }

void EditButton::UpdateStatus() {
  myImage->sprite = myObj->isUnlocked() ? unlockedSprite : lockedSprite;
  UpdateName();
}

void EditButton::UpdateName() {
  translatedName = myObj->Label();
  myNameText->SetText(translatedName);
}

void EditButton::PopInOut() {
  if (!UIManager::instance->canClickEditButtons) return;
  if (!myObj->isUnlocked()) {
    UIManager::PlayButtonSound();
    UIStoryCanvasHandler::instance->editDesign->ShowKeepUnlocking(translatedName);
    return;
  }
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUYPOP);
  if (isButtonOut) return PopIn();
  // The markers found are popped in before this one pops out, so that it ends up as the one left
  // open.
  for (const auto& button : World::FindAll<EditButton>()) button->PopIn();
  PopOut();
}

void EditButton::ForcePopIN() {
  if (IsSubButtonShown()) AudioManager::PlayOneShot(AudioManager::AllSounds::BUYPOP);
  PopIn();
}

void EditButton::OnClickEditButton() {
  if (GameManager::instance->blueprint->IsActive() || !myObj->isUnlocked()) return;
  myObj->SelectObjectForEdit();
  // Selecting comes first, because this asks whether the options panel is open afterwards; if not,
  // the edit-design panel stays.
  if (!UIManager::instance->optionsPanel->IsActive()) return;
  const auto panel = UIStoryCanvasHandler::instance->editDesign;
  panel->isEditingWithEditDesign = true;
  panel->StepAside();
}

void EditButton::Describe(Schema& schema) {
  PopOutButton::Describe(schema);
  schema.Field("myImage", myImage);
  schema.Field("lockedSprite", lockedSprite);
  schema.Field("unlockedSprite", unlockedSprite);
  schema.Field("myNameText", myNameText);
  schema.Action("PopInOut", this, &EditButton::PopInOut);
  schema.Action("OnClickEditButton", this, &EditButton::OnClickEditButton);
}

}  // namespace nestwell
