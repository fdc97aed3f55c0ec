// The notices and switches of the daily features that nothing in play sets off.
#include "engine/scene/scenes.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/liveops_test.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/offers/daily_rewards_ui.h"

namespace nestwell {
namespace {

using DailySpareParts = LiveOpsTest;

TEST_F(DailySpareParts, TheCalendarAsksAboutRemindersOnceAndOwnsUpToAMissingAd) {
  Enter();
  Await("OnGiftButtonClicked");
  // The calendar has to be on the screen before it is looked up, since the result is dereferenced
  // unchecked.
  DailyRewardHandler& calendar = *World::Find<DailyRewardHandler>();
  EXPECT_TRUE(calendar.ShowNotificationPermission());
  Player::Tap("Remind");
  // The answer is remembered: a second call reports false and puts up no question.
  EXPECT_FALSE(calendar.ShowNotificationPermission());
  EXPECT_FALSE(IsShown("AskToRemind"));

  calendar.ShowNoAdPanel();
  Player::Tap("NoMilestoneAd/Close");
  EXPECT_FALSE(IsShown("NoMilestoneAd"));
}

TEST_F(DailySpareParts, OffersCanBeMadeToLastTwoMinutes) {
  SkipCalendar();
  // Connected before the launch, so the switch is set as the scene loads, before the refresh time
  // is chosen. Other scenes have no manager, hence the check.
  Scenes::onLoaded.Connect(nullptr, [](const std::string&, LoadMode) {
    if (DailyRewardsManager::instance) DailyRewardsManager::instance->twoMinutesTimer = true;
  });
  Launch("Deals");
  Player::RunSeconds(2);
  // Two minutes after 09:00 is 09:02; the minute on either side leaves room for loading and the
  // two seconds run.
  EXPECT_LT(DailyRewardsManager::instance->nextRefreshTime, Utc(4, 9, 3));
  EXPECT_GT(DailyRewardsManager::instance->nextRefreshTime, Utc(4, 9, 1));

  Player::Tap("ShowDeals");
  Await("SpecialDeal");
  DailyRewardsUI::instance->ShowNoAdsDelayed();
  Player::Tap("NoOfferAd/Close");
}

}  // namespace
}  // namespace nestwell
