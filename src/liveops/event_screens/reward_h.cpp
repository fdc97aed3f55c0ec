/*
 * Draws the boxes of an event's reward steps and the lists of prizes in them. The event screen
 * fills in step and rewardNum and then calls ProcessReward(), which picks the locked or reached
 * look and fills the bubble. Taps go to ShowRewardDetails(), where isShowingReward decides between
 * closing the bubble and opening it in place of any other. RewardDetailsShow needs no such call
 * and fills its own node when it starts.
 */
#include "liveops/event_screens/reward_h.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/gifts/gift_rewards_info.h"

namespace nestwell {
namespace {

constexpr double kHideDelay = 0.3;

void List(const AllRewards& step, const Ref<GiftRewardsInfo>& line, Node& container) {
  auto prizes = step.Prizes();
  // Sorted by kind, so the list does not depend on the order in which the step names its prizes.
  std::ranges::sort(prizes, {}, &EventPrize::kind);
  for (const auto& [kind, amount] : prizes) Instantiate(line, container)->UpdateGift(kind, amount, false);
}

}  // namespace

void RewardH::ProcessReward(int curLevel) {
  // List() adds new lines each time, so a second pass would double them. The event screen may come
  // here again whenever it redraws.
  if (std::exchange(showingRewardOnce, true)) return;
  const bool reached = curLevel >= step.rewardAtLevel;
  const auto& pictures = reached ? unlockedImages : lockedImages;
  // With 3 pictures, box 5 becomes 3 and takes the last one. The bounded number is stored, and the
  // heading shows it too.
  rewardNum = std::clamp(rewardNum, 1, static_cast<int>(pictures.size()));
  picture->sprite = pictures[rewardNum - 1];
  tick->SetActive(reached);
  lockImage->SetActive(!reached);
  headerText->SetText(fmt::format("{} {}", Term{"Events/reward"}.Translated(), rewardNum));
  atLevelText->SetText(step.rewardAtLevel);
  List(step, rewardInfo, *infoContainer);
  if (!reached) Invoke("DelayHide", kHideDelay, [this] { DelayHide(); });
}

void RewardH::DelayHide() { isShowingReward = rewardDetails->GetNode().IsActive(); }

void RewardH::ShowRewardDetails() {
  // The flag drops as the closing animation starts, so the next tap opens the bubble again.
  if (std::exchange(isShowingReward, false)) {
    rewardDetails->SetActive(true);
    rewardDetails->Play("rewardDetailsOut");
    return;
  }
  // The search takes in this box as well, so each bubble is shut before this one opens.
  for (const auto& box : World::FindAll<RewardH>()) {
    box->isShowingReward = false;
    box->rewardDetails->SetActive(false);
  }
  rewardDetails->SetActive(true);
  rewardDetails->Play("rewardDetails");
  isShowingReward = true;
}

void RewardH::Describe(Schema& schema) {
  schema.Field("picture", picture);
  schema.Field("headerText", headerText);
  schema.Field("atLevelText", atLevelText);
  schema.Field("tick", tick);
  schema.Field("lockImage", lockImage);
  schema.Field("lockedImages", lockedImages);
  schema.Field("unlockedImages", unlockedImages);
  schema.Field("infoContainer", infoContainer);
  schema.Field("rewardInfo", rewardInfo);
  schema.Field("rewardDetails", rewardDetails);
  schema.Action("ShowRewardDetails", this, &RewardH::ShowRewardDetails);
}

void RewardDetailsShow::OnStart() {
  if (!DynamicEvents::instance) return;
  const auto& steps = DynamicEvents::instance->currentEvent.eventRewards;
  // A position outside the list, or an event without steps, leaves the node empty.
  if (index >= 0 && index < std::ssize(steps)) List(steps[index], rewardInfo, GetNode());
}

void RewardDetailsShow::Describe(Schema& schema) {
  schema.Field("index", index);
  schema.Field("rewardInfo", rewardInfo);
}

}  // namespace nestwell
