#include "economy/gem_wallet.h"
#include "economy/lives/energy_manager.h"
#include "engine/animation/shine.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/events/dynamic_events.h"
#include "rooms/hud/ui_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

bool AreLivesFull() {
  return EnergyManager::Instance->MyEnergyCount() >= EnergyManager::Instance->MaxEnergyCount();
}

}  // namespace

void UIManager::ShowLives() {
  const auto lives = EnergyManager::Instance;
  if (!lives) return;
  UpdateUnlimitedLives();
  if (!lives->InfiniteLifeActive()) return UpdateLives();
  livesTimer->SetText(lives->DifferenceTime());
  fullText->SetActive(false);
}

void UIManager::UpdateLives() {
  const auto lives = EnergyManager::Instance;
  livesValue->SetText(lives->MyEnergyCount());
  fullText->SetActive(AreLivesFull());
  if (AreLivesFull()) return livesTimer->SetTerm("full");

  livesTimer->SetText(lives->DifferenceTime());
  GameConstants::currentLivesCost = GameConstants::dynamicLivesCostPerMin * (1 + lives->timeRemaingMin());
  // The out-of-lives popup stays open as the minutes tick by: it shows this price, and charges it.
  dynamicCostText->SetText(GameConstants::currentLivesCost);
}

void UIManager::UpdateLifeBar(bool accepted) {
  accepted2XLifeEvent = accepted;
  if (GameConstants::HeartForeverPurchased == 1) return;
  originalLifeBar->sprite = accepted ? x2LifeEvent : originalLife;
  originalLifeBar->Get<Shine>()->SetEnabled(accepted);
}

void UIManager::UpdateUnlimitedLives() {
  const auto events = DynamicEvents::instance;
  const bool running = events && events->unlimitedHeartsRunning;
  if (running) unlimitedLivesTimerText->SetText(events->GetTimeRemainingUnlimitedLives());
  normalLives->SetActive(!running);
  unlimitedLivesForHours->SetActive(running);
}

void UIManager::BuyLife() {
  notEnoughLivesPanel->SetActive(false);
  if (AreLivesFull()) return;
  if (!GemWallet::Spend(GameConstants::currentLivesCost)) {
    AudioManager::PlayOneShot(AudioManager::AllSounds::NOTENOUGHCOINSGEMS);
    return LoadStore();
  }
  EnergyManager::Instance->AddEnergy();
  UpdateCoinsBalance();
  lifeBoughtPanel->SetActive(true);
}

}  // namespace nestwell
