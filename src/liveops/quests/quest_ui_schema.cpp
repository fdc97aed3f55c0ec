/*
 * Registers the quest screen's nodes, widgets and button actions with a schema under text names.
 * Describe covers the list, the counters and the popups, then hands over to DescribeChests for
 * everything about chests and rewards. Each text equals the name of its member, so renaming one
 * side calls for a look at the other. Running state, such as canClick or the ad flags, is not
 * registered.
 */
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/quests/gift_status.h"
#include "liveops/quests/quest_ui.h"

namespace nestwell {

// Leaves out rows_ and title_, which OnStart looks up from questsContainer and mainPanel; those
// two must therefore be set by then.
void QuestUI::Describe(Schema& schema) {
  schema.Field("mainPanel", mainPanel);
  schema.Field("questInfoStat", questInfoStat);
  schema.Field("questsContainer", questsContainer);
  schema.Field("dailyQuestPointText", dailyQuestPointText);
  schema.Field("weeklyQuestPointsText", weeklyQuestPointsText);
  schema.Field("progressSlider", progressSlider);
  schema.Field("weeklyProgressSlider", weeklyProgressSlider);
  schema.Field("remainingTimeDailyQuest", remainingTimeDailyQuest);
  schema.Field("noAdsPanel", noAdsPanel);
  schema.Field("dailyCompletePanel", dailyCompletePanel);
  schema.Field("weeklyCompletePanel", weeklyCompletePanel);
  schema.Field("feedbackThankYou", feedbackThankYou);
  schema.Field("shareThankYou", shareThankYou);
  schema.Field("loadingScreen", loadingScreen);
  schema.Action("ExitQuests", this, &QuestUI::ExitQuests);
  schema.Action("ShowHideNoads", this, &QuestUI::ShowHideNoads);
  schema.Action("ShowHidedailyCompleted", this, &QuestUI::ShowHidedailyCompleted);
  schema.Action("ShowHideWeeklyCompleted", this, &QuestUI::ShowHideWeeklyCompleted);
  // Called with false, this and the share action do more than hide a panel: they check for
  // completed quests and reload the scene.
  schema.Action("ShowHideFeedbackThankYou", this, &QuestUI::ShowHideFeedbackThankYou);
  schema.Action("ShowHideShareThankYou", this, &QuestUI::ShowHideShareThankYou);
  schema.Action("ShowHideLoadingScreen", this, &QuestUI::ShowHideLoadingScreen);
  schema.Action("ShowLoadingScreen", this, &QuestUI::ShowLoadingScreen);
  // A static method, so it is registered without an object.
  schema.Action("PlayButtonSound", PlayButtonSound);
  // Without this call, no chest widget or claim action would be registered.
  DescribeChests(schema);
}

void QuestUI::DescribeChests(Schema& schema) {
  schema.Field("dailyGift1", dailyGift1);
  schema.Field("dailyGift2", dailyGift2);
  schema.Field("dailyGift3", dailyGift3);
  schema.Field("weeklyGift1", weeklyGift1);
  schema.Field("weeklyGift2", weeklyGift2);
  schema.Field("weeklyGift3", weeklyGift3);
  schema.Field("rewardPanel", rewardPanel);
  schema.Field("rewardInfo", rewardInfo);
  schema.Field("rewardContainers", rewardContainers);
  schema.Field("giftsBlast", giftsBlast);
  schema.Field("dailyQuestClaimButtons", dailyQuestClaimButtons);
  schema.Field("weeklyQuestClaimButtons", weeklyQuestClaimButtons);
  schema.Field("doubleRewardDailyButton", doubleRewardDailyButton);
  schema.Field("doubleRewardWeeklyButton", doubleRewardWeeklyButton);
  schema.Field("detailsPanel", detailsPanel);
  schema.Field("rewardContainersDetails", rewardContainersDetails);
  schema.Action("ClaimReward", this, &QuestUI::ClaimReward);
  schema.Action("ClaimRewardWeekly", this, &QuestUI::ClaimRewardWeekly);
  schema.Action("DoubleReward", this, &QuestUI::DoubleReward);
  schema.Action("DoubleRewardWeekly", this, &QuestUI::DoubleRewardWeekly);
  // Takes the chest's number from 1 to 3, while the weekly action below takes the chest's stars.
  schema.Action("ShowRewardDetails", this, &QuestUI::ShowRewardDetails);
  schema.Action("ShowRewardDetailsWeekly", this, &QuestUI::ShowRewardDetailsWeekly);
}

}  // namespace nestwell
