/*
 * Sells a slot and carries out what follows. BuyWith takes the price, marks the slot unlocked and
 * raises the counts; Deliver then shows the piece and makes it the room's selection within the
 * same call. SaveDataDelayed starts FinishPurchase, which spreads the room's count, the labels and
 * the confirmation over later frames and opens a gift near its end. IsForSale reads the unlocked
 * mark, so a second tap on a bought slot is turned down before any payment.
 */
#include <fmt/core.h>

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "economy/coin_wallet.h"
#include "engine/core/node.h"
#include "engine/scene/originals.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"

namespace nestwell {
namespace {

constexpr double kCleanUpSeconds = 2;

}  // namespace

bool SceneObject::IsForSale() const {
  const auto ui = UIManager::instance;
  return ui && ui->allowBuyItem && !isUnlocked();
}

// In a seasonal room this path takes no coins: a slot on sale leads straight to the
// not-enough-coins panel.
void SceneObject::UnlockThisObject() {
  if (!GameManager::instance->IsSeasonal()) {
    BuyWith(GameConstants::Coins);
  } else if (IsForSale()) {
    UIManager::instance->HideSelectOptions();
    UIManager::instance->ShowNotEnoughCoins(true);
  }
}

bool SceneObject::BuyWith(const Persisted<int>& balance) {
  if (!IsForSale()) return false;
  const auto ui = UIManager::instance;
  ui->HideSelectOptions();
  // Payment comes before any change to the slot, so a refusal leaves it locked and the counts as
  // they were.
  if (!CoinWallet::Spend(balance, costToUnlock)) {
    ui->ShowNotEnoughCoins(true);
    return false;
  }

  // The price, the furniture, its gift and its counts are saved in one frame, and so together.
  isUnlocked() = true;
  ++GameConstants::TotalFurnitureUnlocked;
  if (HasGift()) {
    FurnitureRewardHandler::instance->IsRewardFurniture(objectName);
    QuestManager::AddProgressForTask(QuestManager::AllQuests::GET_FURNITURE_BONUS, 1);
  }
  QuestManager::AddProgressForTask(QuestManager::AllQuests::UNLOCK_FURNITURE_RANGE, 1);
  // A piece priced at 300 adds 1 to the task above and 300 to this one.
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SPEND_MONEY_RANGE, costToUnlock);

  Deliver();
  SaveDataDelayed();
  return true;
}

void SceneObject::Deliver() {
  if (isCleanUpObject) {
    AudioManager::PlayOneShot(AudioManager::AllSounds::Cleanup);
    GameManager::instance->CreateEffect(Originals::Find("RoomDustPrefab"));
  } else {
    CreateParticles();
  }
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUYFURNITURE);
  SetShown(true);
  unlockButton->SetActive(false);
  justpurchased = true;

  const auto ui = UIManager::instance;
  ui->hideCrossButton = true;
  // Mutes the click that Select plays. BuyWith calls SaveDataDelayed next, which lifts the mute
  // before the call ends.
  GameConstants::dontPlayUnlockSounds = true;
  BecomeSelection();
  ui->SelectImageForCurrentObject(0);
}

void SceneObject::SaveDataDelayed() {
  GameConstants::dontPlayUnlockSounds = false;
  // The room counts it even if this slot is hidden meanwhile.
  GameManager::instance->StartTask(FinishPurchase());
}

void SceneObject::CreateParticles() const {
  const auto root = DontDestroy::instance;
  if (!root) return;
  for (const auto& point : particleSpawnPoints) {
    GameManager::instance->CreateEffect(root->particle1)->SetPosition(point->Position());
  }
}

/// One step a frame, so that the frame of the purchase stays short.
Task SceneObject::FinishPurchase() {
  const auto room = GameManager::instance;
  const auto ui = UIManager::instance;
  if (isCleanUpObject) {
    ui->ShowHideOptionsPanel(false);
    // Touch is off for the same 2 seconds that the task sleeps, so both end together.
    ui->DisableTouch(kCleanUpSeconds);
    co_await Seconds(kCleanUpSeconds);
  } else {
    SelectObjectWithoutAnimation();
  }
  optionsSelected() = 0;
  co_await NextFrame();
  // Raised before the label and the comparison read it. With 10 to unlock, the ninth purchase
  // makes 9 and is confirmed below; the tenth makes 10 and is not.
  ++room->totalUnlockedObjects;
  co_await NextFrame();
  ui->UpdateObjectsLeftToUnlock(room->totalUnlockedObjects);
  co_await NextFrame();
  // The last purchase waits for the player, whose confirmation completes the room.
  if (room->totalUnlockedObjects != room->totalNumOfObjectsToBeUnlocked) ui->ConfirmApplyOptionWithouHide();
  co_await NextFrame();
  ui->UpdateCoinsBalance();
  co_await NextFrame();
  if (room->storyNumber == 1) EventsHelper::LogEvent(eventName);
  if (HasGift()) OpenGift();
  // A cleaned-up slot had its options panel hidden above, so it is confirmed here, even as the
  // room's last.
  if (isCleanUpObject) ui->ConfirmApplyOption();
}

void SceneObject::OpenGift() {
  // An objectName of sofa in room 3 gives buy_name_bonus_sofa_room3.
  EventsHelper::LogEvent(
      fmt::format("buy_name_bonus_{}_room{}", objectName, GameManager::instance->storyNumber));
  const auto ui = UIManager::instance;
  FurnitureRewardHandler::ShowReward();
  ui->furnitureRewardUI->SetGiftPositonToTheFurnitureButtonPosition(*unlockButton->rewardStickerPopout);
  ui->ShowHideOptionsPanel(false);
}

}  // namespace nestwell
