/*
 * Decides what a press of the back key does while the HUD is up. `OnBack` deals with the
 * not-enough-coins panel first, does nothing more until `tutorialComplete` is set or while another
 * screen holds the key, and otherwise calls `CloseTopPopup`. That method tests the popups in a
 * fixed order and stops at the first match, so the order of its lines is the order of the layers.
 * With nothing left to close, it asks whether to leave the room.
 */
#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_ui.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/back_key.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/remote/update_manager.h"
#include "liveops/track/event_reward_system.h"
#include "rooms/flows/room_flow.h"
#include "rooms/hud/info_button.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/unlock_button.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {
namespace {

// While either result popup is up, the press has no effect. The info panel goes before the bank,
// so closing both takes two presses.
void ClosePiggyBank(PiggyBankUI& panel) {
  if (panel.youReceivedPopup->IsActive() || panel.storeFailedPopup->IsActive()) return;
  panel.infoPanel->IsActive() ? panel.ShowHideInfoPanel(false)
                              : UIManager::instance->ShowHidePiggyBank(false);
}

/// A price tag's buy button or a task's pop-out is the topmost thing a player opened in the room.
bool CloseOpenOffer() {
  bool closed = false;
  for (const auto& tag : World::FindAll<UnlockButton>()) {
    if (!tag->IsSubButtonShown()) continue;
    tag->ForcePopIN();
    closed = true;
  }
  // `CloseOpenPop` stands to the left of `||` so that it runs for each flow. The other way round,
  // a price tag closed above would short-circuit it and leave the pop-outs open.
  for (const auto& flow : World::FindAll<RoomFlow>()) closed = flow->CloseOpenPop() || closed;
  return closed;
}

}  // namespace

void UIStoryHUDHandler::OnBack() {
  const auto ui = UIManager::instance;
  // At level 1 this branch is skipped, and since `IsBackKeyTaken` counts the open panel too, the
  // press then does nothing.
  if (GameConstants::Level > 1 && ui->notEnoughCoinsPanel->IsActive()) {
    UIManager::PlayButtonSound();
    ui->ShowNotEnoughCoins(false);
  } else if (tutorialComplete && !IsBackKeyTaken()) {
    CloseTopPopup();
  }
}

bool UIStoryHUDHandler::IsBackKeyTaken() const {
  if (BackKeyCloses::IsAnswering()) return true;
  for (const char* scene : {"Store", "SpecialDeal", "RateApp", "Quests", "QuestUnlocked", "EventsUI"}) {
    if (Scenes::IsLoaded(scene)) return true;
  }
  // This instance and the next can be null, so each is tested before use.
  if (const auto track = EventRewardSystem::instance; track && track->mainPanel->IsActive()) return true;
  if (const auto updates = UpdateManager::instance; updates && updates->VersionUpdateAvailable) return true;
  const auto ui = UIManager::instance;
  if (ui->piggyBankPanel->Get<PiggyBankUI>()->loadingPanel->IsActiveInScene()) return true;
  return ui->roomCompletePanel->IsActive() || ui->notEnoughCoinsPanel->IsActive() || ui->piggyInappInProgress;
}

void UIStoryHUDHandler::CloseTopPopup() {
  const auto ui = UIManager::instance;
  if (ui->noInternetQuestsPopup->IsActive()) return ui->ShowHideNoInternetQuests(false);
  if (ui->noInternetEventsPopup->IsActive()) return ui->ShowHideNoInternet(false);
  // Swallows the press: these stay open, and nothing beneath them is closed.
  if (ReturnUsersGift::IsShowing() || ui->lifeBoughtPanel->IsActive()) return;
  if (ui->allLevelCompletePanel->IsActive()) return ui->allLevelCompletePanel->SetActive(false);
  if (dailyBonusElement && dailyBonusElement->Get<DailyRewardHandler>()->IsShowingDailyLogin()) return;
  if (ui->notEnoughLivesPanel->IsActive()) return ui->notEnoughLivesPanel->SetActive(false);
  if (ui->piggyBankPanel->IsActive()) return ClosePiggyBank(*ui->piggyBankPanel->Get<PiggyBankUI>());
  for (const auto& info : World::FindAll<InfoButton>()) {
    if (info->ShowingPop) return info->HideInfoPop();
  }
  if (toggleArrow) {
    UIManager::PlayButtonSound();
    return OnClickArrowDownState();
  }
  // With the exit question already up, offers are left alone and the next line takes the question
  // down. Starting from one open offer, three presses close the offer, ask the question and
  // withdraw it.
  if (!ui->areYouSureExitRoom->IsActive() && CloseOpenOffer()) return UIManager::PlayButtonSound();
  ui->ShowHideAreYouSureExit(!ui->areYouSureExitRoom->IsActive());
}

}  // namespace nestwell
