// Who gets the reward of a finished ad.

#include <utility>

#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/world.h"
#include "level/gui_script.h"
#include "level/question.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/offers/daily_rewards_ui.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "rooms/slots/scene_object.h"
#include "rooms/story/ui_reward_handler.h"

namespace nestwell {
namespace {

constexpr double kReloadSeconds = 1;

// If quests start at level 10, an ad watched at level 9 is not counted and one at level 10 is.
void CountForQuests() {
  if (GameConstants::Level < GameConstants::levelToStartQuests) return;
  GameConstants::WatchedAdForQuest = true;
  QuestManager::EnableInternetTime();
}

// This asks whether the gift is showing, not just whether it exists, since it is tried first and
// would otherwise keep the reward from the rest.
bool PayReturningGift() {
  if (!ReturnUsersGift::IsShowing()) return false;
  ReturnUsersGift::instance->AdSuccess();
  return true;
}

bool PayQuestChest() {
  if (!QuestUI::instance) return false;
  QuestUI::instance->AdSuccess();
  CountForQuests();
  return true;
}

bool PayExtraMoves() {
  // The flag is cleared even when there is no level to pay, so one request can claim at most one
  // reward. If an earlier asker pays, this does not run and the flag stays set.
  if (!std::exchange(GameConstants::watchingAdFor3Moves, false) || !gui_script::ins) return false;
  GameConstants::AdWatchedOnceInMatchThree = true;
  GameConstants::successAdFor3Moves = true;
  Question::main->AdSuccess();
  return true;
}

bool PayRoomReward() {
  if (!World::Find<UIRewardHandler>()) return false;
  // Story 7 is logged as "2x_claim7".
  EventsHelper::LogEventGA("2x_claim" + std::to_string(GameManager::instance->storyNumber));
  GameConstants::WatchedAdOnLevelEnd = 1;
  UIManager::instance->ClaimReward();
  CountForQuests();
  return true;
}

bool PayFurnitureGift() {
  const auto popup = World::Find<FurnitureRewardUI>();
  if (!popup) return false;
  // The selected object only names the event; the gift is paid without one too.
  if (const auto slot = GameManager::instance->currentSelectedObject) {
    EventsHelper::LogEvent("2X_claimfurniture" + slot->objectName);
  }
  popup->OnAdSuccess();
  GameConstants::showingAdForFurnitureReward = false;
  CountForQuests();
  return true;
}

bool PayDailyOffer() {
  if (!DailyRewardsUI::instance) return false;
  DailyRewardsUI::instance->WatchedVideoForReward3();
  return true;
}

// Uses the same calendar as PayCalendarDay but is tried before it, so when both rewards are
// available one ad pays the milestone and the day stays open.
bool PayCalendarMilestone() {
  const auto calendar = World::Find<DailyRewardHandler>();
  if (!calendar || !calendar->specialRewardAvailable) return false;
  calendar->OnAdSucessfulSpecial();
  GameConstants::WatchedAdForQuest = true;
  return true;
}

bool PayCalendarDay() {
  const auto calendar = World::Find<DailyRewardHandler>();
  if (!calendar || !calendar->rewardAvailable) return false;
  calendar->OnAdSucessful();
  CountForQuests();
  return true;
}

/// Each pays its screen and says so, if that is open. The first to do so is the only one.
constexpr bool (*kAskers[])() = {PayReturningGift, PayQuestChest, PayExtraMoves,        PayRoomReward,
                                 PayFurnitureGift, PayDailyOffer, PayCalendarMilestone, PayCalendarDay};

}  // namespace

// Pays at most one screen per ad, by trying the askers in their listed order. With the quest chest
// and the room reward both open, the chest is paid. If none accepts, the reward goes to nobody.
void AdsManager::FacebookRewardAdComplete() {
  if (GameConstants::Level > GameConstants::levelToStartQuests && QuestManager::instance) {
    QuestManager::instance->receivedTimeFromInternet = true;
  }
  // Scheduled ahead of the loop, which returns as soon as one asker pays, so that the next ad is
  // requested in either case.
  Invoke("RequestRewardedAd", kReloadSeconds, [this] { RequestRewardedAd(); });
  for (const auto pay : kAskers) {
    if (pay()) return;
  }
}

}  // namespace nestwell
