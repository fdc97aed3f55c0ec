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
  const auto updates = UpdateManager::instance;
  const auto calendar = World::Find<DailyRewardHandler>();
  const auto hud = UIManager::instance;
  return (updates && updates->VersionUpdateAvailable) || (calendar && calendar->IsShowingDailyLogin()) ||
         ReturnUsersGift::IsShowing() || Scenes::IsLoaded("QuestUnlocked") ||
         (hud && hud->furnitureRewardUI->IsLive());
}

}  // namespace nestwell::RoomPopups
