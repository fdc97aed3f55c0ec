#include "liveops/room_popups.h"

#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/remote/update_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"

namespace nestwell::RoomPopups {

bool IsAnyShowing() {
  if (ReturnUsersGift::IsShowing() || Scenes::IsLoaded("QuestUnlocked") || Scenes::IsLoaded("RateApp")) return true;
  if (UpdateManager::instance && UpdateManager::instance->VersionUpdateAvailable) return true;
  if (const auto calendar = World::Find<DailyRewardHandler>(); calendar && calendar->IsShowingDailyLogin()) return true;
  const auto hud = UIManager::instance;
  return hud && (hud->furnitureRewardUI->IsLive() || hud->piggyBankPanel->IsActive());
}

}  // namespace nestwell::RoomPopups
