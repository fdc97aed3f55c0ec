#include <functional>
#include <utility>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/gem_wallet.h"
#include "economy/lives/energy_manager.h"
#include "economy/lives/update_lives.h"
#include "engine/animation/shine.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/events/dynamic_events.h"
#include "rooms/hud/ui_manager.h"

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
  ShowLifeOffer();
  if (!lives->InfiniteLifeActive()) return UpdateLives();
  livesTimer->SetDuration(lives->TimeLeft());
  fullText->SetActive(false);
}

void UIManager::UpdateLives() {
  const auto lives = EnergyManager::Instance;
  livesValue->SetCount(lives->MyEnergyCount());
  fullText->SetActive(AreLivesFull());
  if (AreLivesFull()) return livesTimer->SetTerm("full");

  livesTimer->SetDuration(lives->TimeLeft());
  // The out-of-lives popup stays open as the minutes tick by: it shows this price, and charges it. Its note
  // says why the price falls.
  LifePriceLabel::Show(*dynamicCostText);
}

// Waiting, the popup sells the next life; once it has come, the popup says so and plays it, with its Play
// button where the price was.
void UIManager::ShowLifeOffer() {
  if (!notEnoughLivesPanel->IsActive() || lifeBackFace.empty()) return;
  const bool has_life = EnergyManager::Instance->MyEnergyCount() > 0;
  if (lifeBackFace.front()->IsActive() == has_life) return;
  for (const auto& node : outOfLivesFace) node->SetActive(!has_life);
  for (const auto& node : lifeBackFace) node->SetActive(has_life);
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
  if (running && !events->GetTimeRemainingUnlimitedLives().empty()) {
    unlimitedLivesTimerText->SetDuration(events->remainingUnlimitedLivesTimer);
  }
  normalLives->SetActive(!running);
  unlimitedLivesForHours->SetActive(running);
}

void UIManager::OfferLifeFor(std::function<void()> play) {
  playWithLife_ = std::move(play);
  notEnoughLivesPanel->SetActive(true);
}

// The life is bought to play it, so the level it was wanted for starts at once. A life that has come
// meanwhile is not sold.
void UIManager::BuyLife() {
  notEnoughLivesPanel->SetActive(false);
  if (EnergyManager::Instance->MyEnergyCount() > 0) return PlayWithLife();
  if (!GemWallet::Spend(GameConstants::currentLivesCost)) {
    AudioManager::PlayOneShot(AudioManager::AllSounds::NOTENOUGHCOINSGEMS);
    return LoadStore();
  }
  EnergyManager::Instance->AddEnergy();
  UpdateCoinsBalance();
  PlayWithLife();
}

void UIManager::PlayWithLife() {
  notEnoughLivesPanel->SetActive(false);
  if (const auto play = std::exchange(playWithLife_, {})) return play();
  StartGame();
}

}  // namespace nestwell
