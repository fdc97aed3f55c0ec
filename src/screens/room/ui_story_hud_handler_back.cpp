/*
 * Decides what the back key does in a room: one press closes at most one popup, and with none open
 * it toggles the exit question.
 */
#include "engine/core/node.h"
#include "engine/scene/scenes.h"
#include "rooms/hud/ui_manager.h"
#include "screens/room/ui_story_hud_handler.h"
#include "shell/dont_destroy.h"
#include "shell/game_constants.h"

namespace nestwell {

void UIStoryHUDHandler::OnBack() {
  const auto ui = UIManager::instance;
  // Comes before `IsBackKeyTaken`, which counts this same panel as taking the key. At level 1 the
  // panel therefore stays open and the press does nothing.
  if (GameConstants::Level > 1 && ui->notEnoughCoinsPanel->IsActive()) {
    UIManager::PlayButtonSound();
    ui->ShowNotEnoughCoins(false);
  } else if (tutorialComplete && !IsBackKeyTaken()) {
    CloseTopPopup();
  }
}

bool UIStoryHUDHandler::IsBackKeyTaken() const {
  for (const char* scene : {"Store", "SpecialDeal", "RateApp", "Quests"}) {
    if (Scenes::IsLoaded(scene)) return true;
  }
  const auto ui = UIManager::instance;
  return ui->roomCompletePanel->IsActive() || ui->notEnoughCoinsPanel->IsActive() || ui->piggyInappInProgress;
}

void UIStoryHUDHandler::CloseTopPopup() {
  const auto ui = UIManager::instance;
  if (ui->noInternetQuestsPopup->IsActive()) return ui->ShowHideNoInternetQuests(false);
  // Swallows the press: this panel stays, and the exit question does not open over it.
  if (ui->lifeBoughtPanel->IsActive()) return;
  if (ui->allLevelCompletePanel->IsActive()) return ui->allLevelCompletePanel->SetActive(false);
  if (ui->notEnoughLivesPanel->IsActive()) return ui->notEnoughLivesPanel->SetActive(false);
  ui->ShowHideAreYouSureExit(!ui->areYouSureExitRoom->IsActive());
}

}  // namespace nestwell
