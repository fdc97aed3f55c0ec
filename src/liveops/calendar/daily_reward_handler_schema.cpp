/*
 * Hands the schema the calendar's gift lists, nodes and button actions, each under a string name.
 * `Describe` covers the gift lists and the notes itself and then runs one helper each for the
 * page, the milestones and the actions. The compiler does not compare a name with its member, so
 * renaming a member leaves the described name, odd spelling included, as it was. What changes
 * during a visit, such as `rewardAvailable` or the multipliers, is not described.
 */
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/calendar/gift_tween.h"
#include "liveops/calendar/reward_details.h"
#include "liveops/gifts/gift_details.h"

namespace nestwell {

void DailyRewardHandler::Describe(Schema& schema) {
  schema.Field("dailyBonus", dailyBonus);
  schema.Field("dailyBonusReward1", dailyBonusReward1);
  schema.Field("dailyBonusReward2", dailyBonusReward2);
  // Must not be empty and must rise by `atDay`, since a claim reads the last entry to decide when
  // the count begins again.
  schema.Field("allSpecialRewards", allSpecialRewards);
  schema.Field("useLocalTime", useLocalTime);
  schema.Field("internetNotAvailable", internetNotAvailable);
  schema.Field("noAdAvailable", noAdAvailable);
  schema.Field("notificationReminder", notificationReminder);
  DescribePage(schema);
  DescribeMilestones(schema);
  DescribeActions(schema);
}

void DailyRewardHandler::DescribePage(Schema& schema) {
  schema.Field("background", background);
  schema.Field("containerPanel", containerPanel);
  schema.Field("tabButtons", tabButtons);
  schema.Field("giftTween", giftTween);
  schema.Field("sparkImage", sparkImage);
  schema.Field("confirmImages", confirmImages);
  schema.Field("greenTabImages", greenTabImages);
  schema.Field("allGiftDetails", allGiftDetails);
  schema.Field("titleTextElement", titleTextElement);
  schema.Field("giftAnotherParent", giftAnotherParent);
  schema.Field("confettiBlast", confettiBlast);
  schema.Field("giftContainer", giftContainer);
  schema.Field("giftContaienrGift1", giftContaienrGift1);
  schema.Field("giftContaienrGift2", giftContaienrGift2);
  schema.Field("giftContaienrGift1ImageElement", giftContaienrGift1ImageElement);
  schema.Field("giftContaienrGift2ImageElement", giftContaienrGift2ImageElement);
  schema.Field("giftContaienrGift1TextElement", giftContaienrGift1TextElement);
  schema.Field("giftContaienrGift1NameElement", giftContaienrGift1NameElement);
  schema.Field("giftContaienrGift2NameElement", giftContaienrGift2NameElement);
  schema.Field("giftContaienrGift2TextElement", giftContaienrGift2TextElement);
  schema.Field("giftClaimButton", giftClaimButton);
  schema.Field("giftDobleClaimButton", giftDobleClaimButton);
}

void DailyRewardHandler::DescribeMilestones(Schema& schema) {
  // The screen walks these lists by milestone index. `giftOpened`, `giftButtons` and
  // `giftTweenSpecial` are indexed unchecked and need an entry for each milestone;
  // `allRewardDetails` must not be longer than the milestones, because `UpdateClaimInDaysTexts`
  // looks each one up with `at`.
  schema.Field("allRewardDetails", allRewardDetails);
  schema.Field("giftOpened", giftOpened);
  schema.Field("giftButtons", giftButtons);
  schema.Field("giftTweenSpecial", giftTweenSpecial);
  // Counted by the gifts within one milestone, not by milestones: entry 0 holds the first gift of
  // whichever one is open.
  schema.Field("giftContainerSpecial", giftContainerSpecial);
  schema.Field("specialGiftPanel", specialGiftPanel);
  schema.Field("progressSlider", progressSlider);
  schema.Field("giftTemplate", giftTemplate);
  schema.Field("containerPanelSpecial", containerPanelSpecial);
  schema.Field("giftClaimButtonSpecial", giftClaimButtonSpecial);
  schema.Field("giftDobleClaimButtonSpecial", giftDobleClaimButtonSpecial);
}

void DailyRewardHandler::DescribeActions(Schema& schema) {
  schema.Action("OnGiftButtonClicked", this, &DailyRewardHandler::OnGiftButtonClicked);
  schema.Action("OnClickClaimButton", this, &DailyRewardHandler::OnClickClaimButton);
  schema.Action("OnClickClaimSpecialButton", this, &DailyRewardHandler::OnClickClaimSpecialButton);
  schema.Action("OnClickDoubleReward", this, &DailyRewardHandler::OnClickDoubleReward);
  schema.Action("OnClickDoubleSpecialReward", this, &DailyRewardHandler::OnClickDoubleSpecialReward);
  // The one action here that takes an argument, the index of the milestone whose list is meant.
  schema.Action("ShowSpecialRewardDetails", this, &DailyRewardHandler::ShowSpecialRewardDetails);
  schema.Action("AcceptNotification", this, &DailyRewardHandler::AcceptNotification);
  schema.Action("DeclinePermission", this, &DailyRewardHandler::DeclinePermission);
}

}  // namespace nestwell
