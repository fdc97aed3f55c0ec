/*
 * Enters a card's room, or downloads it first and follows the progress on the card.
 * OnClickEnterButton tries to load the room and turns to OnClickDownloadButton when that fails; a
 * finished download then calls OnClickEnterButton again. The card listens to the catalogue's
 * shared signals only from Subscribe until OnDownloadCancel, which every ending runs first.
 */
#include <fmt/core.h>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/time/clock.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_story_element.h"
#include "rooms/menu/ui_story_handler.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"

// Entering a card's room, and following its download.
namespace nestwell {

void UIStoryElement::OnClickEnterButton() {
  AssetBundleInfo::LastUsedDate(storySceneName) = Clock::Now().ToString();
  GameConstants::currentStorySceneName = storySceneName;
  AssetBundleManager::instance->CancelDownload();
  // False means the room isn't downloaded or doesn't exist. In the second case the download
  // handler gets no further than its availability check.
  if (!UIStoryHandler::LoadRoom(storySceneName)) OnClickDownloadButton();
  // Visiting a completed room leaves the unfinished one on record, so EnterStory can still return
  // to it from the main menu.
  if (!roomcompleted) {
    GameConstants::LastStorySceneName = storySceneName;
    GameConstants::ActiveStorySceneName = storySceneName;
  }
  GameConstants::ActiveSceneValue = 1;
}

void UIStoryElement::OnClickDownloadButton() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  AssetBundleGUI& catalogue = *AssetBundleGUI::instance;
  // Both checks come before Subscribe, so a card turned away here never reacts to another room's
  // download.
  if (catalogue.downloadingInProgress) return MenuCanvas().ShowHideAlreadyDownloading(true);
  if (!catalogue.IsAssetBundleAvailable(storySceneName)) return;
  AssetBundleManager::instance->curStoryElement = this;
  // Connected before the download starts, or the card could miss the start signal.
  Subscribe();
  catalogue.SelectRoomToDownload(storySceneName);
  catalogue.StartDownload();
}

void UIStoryElement::OnClickCancelButton() {
  if (AssetBundleManager::instance) AssetBundleManager::instance->CancelDownload();
}

void UIStoryElement::Subscribe() {
  AssetBundleGUI::DownloadStart.Connect(this, &UIStoryElement::OnDownloadStart);
  AssetBundleGUI::DownloadInProgress.Connect(this, &UIStoryElement::DownloadInProgres);
  AssetBundleGUI::DownloadComplete.Connect(this, &UIStoryElement::OnDownloadComplete);
  AssetBundleGUI::DownloadCancel.Connect(this, &UIStoryElement::OnDownloadCancel);
  AssetBundleGUI::DownloadFailed.Connect(this, &UIStoryElement::DownloadFailed);
  AssetBundleGUI::NotEnoughSpace.Connect(this, &UIStoryElement::NotEnoughSpace);
}

void UIStoryElement::OnDownloadCancel() {
  for (Signal<>* signal :
       {&AssetBundleGUI::DownloadStart, &AssetBundleGUI::DownloadComplete, &AssetBundleGUI::DownloadCancel,
        &AssetBundleGUI::DownloadFailed, &AssetBundleGUI::NotEnoughSpace}) {
    signal->Disconnect(this);
  }
  // Its signal carries arguments and so has another type, which keeps it out of the list above.
  AssetBundleGUI::DownloadInProgress.Disconnect(this);
  // Brings back the parts that OnDownloadStart hid.
  UpdateStoryUI();
}

void UIStoryElement::OnDownloadStart() {
  downloadSliderElement->SetValue(0);
  ShowDownloadWidgets(true);
  for (const auto& hidden : {downloadButtonRectElement, storyNameRectElement, storyDescriptionRectElement,
                             enterButtonRectElement}) {
    hidden->SetActive(false);
  }
}

void UIStoryElement::DownloadInProgres(float value, const std::string& amount, float size) {
  downloadSliderElement->maxValue = 100;
  downloadSliderElement->SetValue(
      value / AssetBundleGUI::instance->GetAssetBundleInfoByName(storySceneName)->ShownShare());
  // The total is rounded up, so 84.2 shows as 85.
  downloadStatesTextElement->SetText(fmt::format("{} / {} MB", amount, std::ceil(size)));
}

void UIStoryElement::OnDownloadComplete() {
  // The card has to stop listening first, because entering the room calls CancelDownload.
  OnDownloadCancel();
  OnClickEnterButton();
}

void UIStoryElement::DownloadFailed() {
  OnDownloadCancel();
  MenuCanvas().notificationNoInternetHandler->OnEnterAnimation();
  // The download that this panel warned about is over.
  MenuCanvas().ShowHideAlreadyDownloading(false);
}

void UIStoryElement::NotEnoughSpace() {
  OnDownloadCancel();
  MenuCanvas().notificationNoSpaceHandler->OnEnterAnimation();
  MenuCanvas().ShowHideAlreadyDownloading(false);
}

}  // namespace nestwell
