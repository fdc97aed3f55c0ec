/*
 * Answers whether a screen that opens by itself is up, asking first those that need no HUD and
 * then those reached through it.
 */
#include "liveops/room_popups.h"

#include "engine/core/node.h"
#include "engine/scene/scenes.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/remote/update_manager.h"
#include "liveops/track/event_reward_system.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell::RoomPopups {

bool IsAnyShowing() {
  if (ReturnUsersGift::IsShowing() || Scenes::IsLoaded("QuestUnlocked") || Scenes::IsLoaded("RateApp"))
    return true;
  if (UpdateManager::instance && UpdateManager::instance->VersionUpdateAvailable) return true;
  if (EventRewardSystem::instance && EventRewardSystem::instance->mainPanel->IsActive()) return true;
  const auto hud = UIManager::instance;
  // Without a HUD there is no calendar or panel to ask, and the lines below would follow a null
  // reference.
  if (!hud) return false;
  // This chain is followed unchecked, so a HUD must have its story canvas, story HUD and daily
  // bonus element in place.
  const auto calendar =
      hud->storyCanvasHandler->storyHUDHandler->dailyBonusElement->Get<DailyRewardHandler>();
  return calendar->IsShowingDailyLogin() || hud->furnitureRewardUI->IsLive() ||
         hud->piggyBankPanel->IsActive() || hud->notEnoughLivesPanel->IsActive();
}

}  // namespace nestwell::RoomPopups
