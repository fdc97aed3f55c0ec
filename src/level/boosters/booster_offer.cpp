/*
 * Keeps the table of boosters sold for gems and carries out the purchase, which both BoosterButton
 * and the BuyBooster popup call.
 */
#include "level/boosters/booster_offer.h"

#include "economy/gem_wallet.h"
#include "economy/profile/current_user.h"
#include "level/gui_script.h"
#include "liveops/quests/quest_manager.h"

namespace nestwell {
namespace {

// Rows must stay in the order of their numbers, from 1 without gaps: Numbered takes row number -
// 1, so page 2 reads the second row.
constexpr BoosterOffer kOffers[] = {
    {1, ItemID::glove, 90, "magicHammer", "magicHammerDes", "glove", "hammer"},
    {2, ItemID::tornado, 150, "magicShuffle", "magicShuffleDes", "tornado", "shuffle"},
    {3, ItemID::firework, 190, "magicBall", "magicBallDes", "missile", "firework"},
};

}  // namespace

const BoosterOffer* BoosterOffer::Numbered(int number) {
  return number >= 1 && number <= std::ssize(kOffers) ? &kOffers[number - 1] : nullptr;
}

const BoosterOffer* BoosterOffer::For(ItemID item) {
  for (const BoosterOffer& offer : kOffers) {
    if (offer.item == item) return &offer;
  }
  return nullptr;
}

// The gems go first, and a refusal ends the purchase before anything is granted. The item must be
// added before the profile is written, or the save would lack it.
bool BuyBoosterWithGems(ItemID item, int price) {
  if (!GemWallet::Spend(price)) return false;
  CurrentUser::main->AddItem(item, 1);
  UserUtils::WriteProfileOnDevice(*CurrentUser::main);
  gui_script::ins->RefreshBoosters();
  QuestManager::AddProgressForTask(QuestManager::AllQuests::PURCHASE_MAGICAL_BOOSTER, 1);
  return true;
}

}  // namespace nestwell
