/*
 * Runs the room's photo mode, from clearing the view to sharing or saving the picture. Screenshot
 * enters the mode, ClickScreenshot clears the view again and starts Capture, and CancelScreenshot
 * puts the room back. What was hidden is remembered in three lists, which ToggleRoomDetails
 * restores and empties before they are filled again. Capture leaves the PNG in saveBytes, which
 * ShareScreenshot and SaveToGallery read, so both depend on a finished capture.
 */
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "base/sharing/game_share.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/view/screen.h"
#include "platform/device/sharing.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/product.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "shell/sharing/to_hide_for_screenshot.h"

namespace nestwell {
namespace {

constexpr std::string_view kPhotoFile = "screenshot.png";
constexpr std::string_view kGalleryName = "NWX{0}.png";
constexpr double kSavedNoticeSeconds = 2;

}  // namespace

void UIManager::Screenshot() {
  taking_photo_ = true;
  HideForPhoto();
  storyCanvasHandler->storyHUDHandler->OnClickArrowDownState();
  storyCanvasHandler->editDesign->StepAside();
  tutorialAnimator->Play("HideBottomPanel");
  tutorialAnimator->SetEnabled(true);
  screenshotButton->SetActive(true);
  cancelScreenshotButton->SetActive(true);
  if (tutorialArrow) tutorialArrow->SetActive(false);
}

// ToggleRoomDetails has to go first, since it empties the lists that are filled here; the last
// call then hides the nodes just added.
void UIManager::HideForPhoto() {
  ToggleRoomDetails(false);
  for (const auto& marker : World::FindAll<ToHideForScreenshot>())
    allObjToHide.emplace_back(marker->GetNode());
  for (const auto& slot : World::FindAll<SceneObject>()) {
    if (slot->IsOnOffer()) allOutlineSceneObjects.push_back(slot);
  }
  ShowHideAllUnlockButtons(false);
}

// With true, restores whatever is listed and forgets it, so a second call has nothing left to
// restore. With false, gathers the unlock buttons afresh and hides them.
void UIManager::ToggleRoomDetails(bool show) {
  // Only what is shown can be found, so whatever was hidden before comes back first.
  ShowHideAllUnlockButtons(true);
  allObjToHide.clear();
  allOutlineSceneObjects.clear();
  allButtons.clear();
  if (show) return;
  allButtons = World::FindAll<UnlockButton>();
  ShowHideAllUnlockButtons(false);
}

void UIManager::ShowHideAllUnlockButtons(bool show) {
  for (const auto& tag : allButtons) {
    tag->HideSubButton();
    // A button comes back only while its object is locked: one unlocked since the list was made
    // stays hidden even when show is true.
    tag->SetActive(show && !tag->myObject->isUnlocked());
  }
  for (const auto& node : allObjToHide) node->SetActive(show);
  for (const auto& slot : allOutlineSceneObjects) slot->SetActive(show);
}

void UIManager::ClickScreenshot() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::CAMERA);
  // Gathers again, to catch what has appeared since Screenshot ran.
  HideForPhoto();
  for (const auto& sparkles : World::FindAll<Particles>()) sparkles->Clear();
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  screenshotButton->SetActive(false);
  cancelScreenshotButton->SetActive(false);
  StartTask(Capture());
}

Task UIManager::Capture() {
  // Lets the frame be drawn without the controls that ClickScreenshot has just hidden.
  co_await EndOfFrame();
  Bitmap photo = Screen::Capture();
  // Encoded before the bitmap is moved into the sprite below. A failed write is only logged, as
  // sharing and saving use these bytes and not the file.
  saveBytes = photo.ToPng();
  if (const auto failure = Files::Write(Platform::DataFolder() / kPhotoFile, saveBytes)) {
    Log::Warning("The photo was not written: {}", *failure);
  }
  screenshotImage->sprite = Sprite::FromBitmap(std::move(photo));
  // SaveToGallery hides this button after a success, so a new photo has to bring it back.
  saveToGalleryButton->SetActive(true);
  HideScreenshotSaved();
  screenshotPanel->SetActive(true);
}

void UIManager::CancelScreenshot() {
  PlayButtonSound();
  taking_photo_ = false;
  ToggleRoomDetails(true);
  DisableTutorialAnimator();
  for (const auto& control : {cancelScreenshotButton, screenshotButton, screenshotPanel})
    control->SetActive(false);
  const auto hud = storyCanvasHandler->storyHUDHandler;
  GameConstants::editDesignModeEnabled ? hud->OnClickEditDesign() : hud->OnEnterAnimation();
}

void UIManager::ShareScreenshot() {
  PlayButtonSound();
  GameShare::SharePng(saveBytes);
}

void UIManager::SaveToGallery() {
  PlayButtonSound();
  if (const auto failure = Gallery::Save(saveBytes, Product::kName, kGalleryName)) {
    Log::Warning("The photo was not saved: {}", *failure);
    // Any failure leads to the permission panel, whatever its cause, and the save button stays for
    // another try.
    return ShowHideSSPermission(true);
  }
  saveToGalleryButton->SetActive(false);
  screenshotSavedConfirmation->SetActive(true);
  Invoke("HideScreenshotSaved", kSavedNoticeSeconds, [this] { HideScreenshotSaved(); });
}

void UIManager::HideScreenshotSaved() { screenshotSavedConfirmation->SetActive(false); }

void UIManager::ShowHideSSPermission(bool show) { ssPermissionsPanel->SetActive(show); }

}  // namespace nestwell
