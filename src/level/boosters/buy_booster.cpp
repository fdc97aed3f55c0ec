/*
 * Drives the popup that sells boosters by number. ShowBuy picks the page, and BuyBoosterPower
 * looks the number up in the offer table and buys.
 */
#include "level/boosters/buy_booster.h"

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "level/boosters/booster_offer.h"
#include "level/gui_script.h"
#include "liveops/quests/quest_manager.h"

namespace nestwell {
namespace {

void Buy(const BoosterOffer& offer) {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  // When the gems are refused, this return also skips the event, the quest progress and the
  // particle.
  if (!BuyBoosterWithGems(offer.item, offer.price)) return gui_script::ins->OpenStore();
  EventsHelper::LogResourcesEventSource(offer.analyticsSource, 1,
                                        EventsHelper::AllRewardSources::BUY_IN_MATCH3_GAME);
  // Comes on top of the PURCHASE_MAGICAL_BOOSTER progress that BuyBoosterWithGems adds, so a
  // purchase here moves two quest tasks and one from BoosterButton moves one.
  QuestManager::AddProgressForTask(QuestManager::AllQuests::PURCHASE_BOOSTER, 1);
  gui_script::ins->PlayBoosterParticle(offer.particle);
}

}  // namespace

// At most one page is active; a number outside 1 to 3 hides them all.
void BuyBooster::ShowBuy(int num) {
  buyGlove->SetActive(num == 1);
  buyShuffle->SetActive(num == 2);
  buyFirework->SetActive(num == 3);
}

void BuyBooster::BuyBoosterPower(int num) {
  // An unknown number buys nothing, though the gem display below is still updated.
  if (const BoosterOffer* offer = BoosterOffer::Numbered(num)) Buy(*offer);
  gui_script::ins->UpdateGems();
}

void BuyBooster::ExitBuyBooster() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  gui_script::ins->ShowHideBuyBooster(false, 1);
}

void BuyBooster::Describe(Schema& schema) {
  schema.Field("buyFirework", buyFirework);
  schema.Field("buyGlove", buyGlove);
  schema.Field("buyShuffle", buyShuffle);
  schema.Action("BuyBoosterPower", this, &BuyBooster::BuyBoosterPower);
  schema.Action("ExitBuyBooster", this, &BuyBooster::ExitBuyBooster);
}

}  // namespace nestwell
