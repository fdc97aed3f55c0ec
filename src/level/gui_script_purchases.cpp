/*
 * Sells lives and head start bombs for gems and keeps the gem displays in step. Each purchase goes
 * through SpendGems(), which takes the price or opens the store, and goods are handed over only
 * when it succeeds. UpdateGems() then carries the shared gem total to the labels, to CurrentUser
 * and to the item counters. The store opens as an additional scene, either after checks or
 * directly.
 */
#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/gem_wallet.h"
#include "economy/lives/energy_manager.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "level/boosters/buy_booster.h"
#include "level/dialogue/dialogue.h"
#include "level/gui_script.h"
#include "level/widgets/purchase_particles.h"
#include "liveops/quests/quest_manager.h"
#include "match3/content/head_start/head_start_bomb.h"
#include "match3/kit/item_counter.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr int kBombPackPrice = 250;
constexpr int kBombsInPack = 3;

/// Opens the store instead when there are too few.
bool SpendGems(int price) {
  const bool paid = GemWallet::Spend(price);
  if (!paid) gui_script::ShowStore();
  return paid;
}

}  // namespace

void gui_script::ShowStore() {
  if (!Scenes::IsLoaded("Store")) Scenes::Load("Store", LoadMode::Additive);
}

void gui_script::BuyExtraLives() {
  EnergyManager& lives = *EnergyManager::Instance;
  // Opened by Retry after a loss: the life bought is the one that Retry asked for, so the same tap plays.
  const bool retrying = notEnoughLivesPanel->IsActive();
  // The life count is tested before the price is paid, so with lives at the maximum nothing is
  // spent and no store opens.
  bool bought = false;
  // The price on the button, and the room's for the same life at the same moment.
  if (lives.energyCount < lives.maxEnergyCount && SpendGems(lives.LifePrice())) {
    lives.AddEnergy();
    UpdateGems();
    bought = true;
  }
  // Hidden after a failed payment too; retrying was read earlier because it depends on this panel
  // being open.
  notEnoughLivesPanel->SetActive(false);
  if (bought && retrying) RestartLevel();
}

bool gui_script::AdmitsStore() const {
  return !gameOver_bool && !gameLose_bool && !Dialogue::instance && !pauseOverlayButton->IsActive();
}

void gui_script::OpenStore() {
  // A picked booster blocks the store here but not in OpenStoreForced().
  const bool booster_picked = SessionInfo::current && SessionInfo::current->mBooster;
  if (AdmitsStore() && !booster_picked) OpenStoreForced();
}

void gui_script::OpenStoreForced() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  ShowStore();
}

void gui_script::PlayBoosterParticle(std::string_view booster) {
  if (booster == "shuffle") shuffleParticle->SendParticleToEnd();
  if (booster == "hammer") hammerParticle->SendParticleToEnd();
  if (booster == "firework") fireworkParticle->SendParticleToEnd();
}

void gui_script::UpdateGems() {
  for (const auto& label : {gemsText, buyPanelGemsText, questionPanelGemsText}) {
    if (label) label->SetCount(GameConstants::Gems);
  }
  CurrentUser::MirrorGems();
  ItemCounter::RefreshAll();
}

void gui_script::ShowHideBuyBooster(bool show, int boostNum) {
  UpdateGems();
  buyBooster->SetActive(show);
  buyBooster->ShowBuy(boostNum);
}

void gui_script::OpenBombPurchase(int bomb) {
  buyBombPanel->SetActive(true);
  // A number outside 1 to 3 leaves all three offers hidden.
  buyBomb1->SetActive(bomb == 1);
  buyBomb2->SetActive(bomb == 2);
  buyBomb3->SetActive(bomb == 3);
  gemsText->SetCount(GameConstants::Gems);
}

void gui_script::BuyBombs(int bomb) {
  // The range is tested first, so a wrong number costs nothing. A pack paid with 250 gems turns a
  // stock of 2 into 5; on failure the panel stays as it was.
  if (bomb >= 1 && bomb <= HeadStartBomb::kCount && SpendGems(kBombPackPrice)) {
    const HeadStartBomb& pack = HeadStartBomb::Number(bomb);
    pack.stock += kBombsInPack;
    QuestManager::AddProgressForTask(QuestManager::AllQuests::PURCHASE_3_HEADSTART_BOOSTERS, 1);
    EventsHelper::LogResourcesEventSource(pack.analyticsName, kBombsInPack,
                                          EventsHelper::AllRewardSources::BUY_IN_MATCH3_GAME);
    buyBombPanel->SetActive(false);
  }
  UpdateGems();
  // Listeners hear this after a failed purchase as well, so it does not prove that bombs were
  // bought.
  BuyBomb.Emit();
}

}  // namespace nestwell
