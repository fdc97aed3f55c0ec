/*
 * Tests the price first and changes the balance only once it is accepted, so a refusal leaves
 * nothing to undo.
 */
#include "economy/gem_wallet.h"

#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "liveops/quests/quest_manager.h"
#include "platform/log.h"

namespace nestwell {

bool GemWallet::Spend(int price) {
  if (price < 0) {
    Log::Warning("Refusing a price of {} gems", price);
    return false;
  }
  if (GameConstants::Gems < price) return false;
  GameConstants::Gems -= price;
  EventsHelper::LogResourcesEventSink("gems", price);
  // Comes after the subtraction, because the profile's coins copy the balance as it stands.
  CurrentUser::MirrorGems();
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SPEND_GEMS_RANGE, price);
  return true;
}

}  // namespace nestwell
