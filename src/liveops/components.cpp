/*
 * Registers the live-ops components with the engine's component types, one call for each class. A
 * call names its class as a template argument and passes nothing else, so the class must be
 * declared by one of the headers above.
 */
#include "base/time/date_time_handler.h"
#include "base/time/internet_time.h"
#include "base/time/true_time.h"
#include "engine/core/component_types.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/gift_tween.h"
#include "liveops/calendar/reward_details.h"
#include "liveops/event_screens/cards_stack_intro.h"
#include "liveops/event_screens/events_dialog.h"
#include "liveops/event_screens/reward_h.h"
#include "liveops/event_screens/ui.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/events_manager.h"
#include "liveops/gifts/gift_details.h"
#include "liveops/gifts/gift_rewards_info.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/offers/daily_rewards_ui.h"
#include "liveops/quests/gift_status.h"
#include "liveops/quests/quest_button.h"
#include "liveops/quests/quest_info_stat.h"
#include "liveops/quests/quest_manager.h"
#include "liveops/quests/quest_ui.h"
#include "liveops/quests/quest_unlocked.h"
#include "liveops/reminders/kest_notification_handler.h"
#include "liveops/remote/remote_config.h"
#include "liveops/remote/update_manager.h"
#include "liveops/spin/spin_rewards.h"
#include "liveops/spin/spin_wheel.h"
#include "liveops/spin/spin_wheel_dot.h"
#include "liveops/track/event_button.h"
#include "liveops/track/event_content_changer.h"
#include "liveops/track/event_reward_system.h"

namespace nestwell {

using ComponentTypes::Register;

// A new live-ops component needs two changes here, its header among the includes and its own line
// in this list; including the header alone registers nothing.
void RegisterLiveOpsComponents() {
  // In alphabetical order.
  Register<CardsStackIntro>();
  Register<DailyRewardHandler>();
  // Comes from the offers folder, as does the next one; the login calendar is the
  // `DailyRewardHandler` above.
  Register<DailyRewardsManager>();
  Register<DailyRewardsUI>();
  Register<DateTimeHandler>();
  Register<DynamicEvents>();
  Register<EventButton>();
  Register<EventContentChanger>();
  Register<EventRewardSystem>();
  Register<EventsDialog>();
  Register<EventsManager>();
  Register<EventsUI>();
  // Declared next to `GiftTween` in gift_tween.h, so it has no include under its own name, yet it
  // still needs its own call.
  Register<GiftButton>();
  Register<GiftDetails>();
  Register<GiftRewardsInfo>();
  Register<GiftStatus>();
  Register<GiftTween>();
  Register<InternetTime>();
  Register<KestNotificationHandler>();
  Register<Notifications>();
  Register<PigInAPokeRewarder>();
  Register<QuestButton>();
  Register<QuestInfoStat>();
  Register<QuestManager>();
  Register<QuestUI>();
  Register<QuestUnlocked>();
  Register<RemoteConfig>();
  Register<ReturnUsersGift>();
  // The bubble with a milestone's rewards in the login calendar. `RewardDetailsShow` is a separate
  // class, and neither call covers the other.
  Register<RewardDetails>();
  Register<RewardDetailsShow>();
  Register<RewardH>();
  Register<SpinWheel>();
  Register<SpinWheelAssistant>();
  Register<SpinWheelDot>();
  Register<SpinWhellItem>();
  Register<TrueTime>();
  Register<UI>();
  Register<UpdateManager>();
}

}  // namespace nestwell
