#include "engine/core/component_types.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/gift_tween.h"
#include "liveops/calendar/reward_details.h"
#include "liveops/clock/internet_time.h"
#include "liveops/date_time_handler.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/events_manager.h"
#include "liveops/gifts/gift_details.h"
#include "liveops/gifts/gift_rewards_info.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/kit_clock/true_time.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/offers/daily_rewards_ui.h"
#include "liveops/quests/gift_status.h"
#include "liveops/quests/quest_button.h"
#include "liveops/quests/quest_info_stat.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "liveops/quests/quest_unlocked.h"
#include "liveops/remote/remote_config.h"
#include "liveops/remote/update_manager.h"
#include "liveops/spin/spin_rewards.h"
#include "liveops/spin/spin_wheel.h"
#include "liveops/spin/spin_wheel_dot.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLiveOpsComponents() {
  // In alphabetical order.
  Register<DailyRewardHandler>();
  Register<DailyRewardsManager>();
  Register<DailyRewardsUI>();
  Register<DateTimeHandler>();
  Register<DynamicEvents>();
  Register<EventsManager>();
  Register<GiftButton>();
  Register<GiftDetails>();
  Register<GiftRewardsInfo>();
  Register<GiftStatus>();
  Register<GiftTween>();
  Register<InternetTime>();
  Register<PigInAPokeRewarder>();
  Register<QuestButton>();
  Register<QuestInfoStat>();
  Register<QuestManager>();
  Register<QuestUI>();
  Register<QuestUnlocked>();
  Register<RemoteConfig>();
  Register<ReturnUsersGift>();
  Register<RewardDetails>();
  Register<SpinWheel>();
  Register<SpinWheelAssistant>();
  Register<SpinWheelDot>();
  Register<SpinWhellItem>();
  Register<TrueTime>();
  Register<UpdateManager>();
}

}  // namespace nestwell
