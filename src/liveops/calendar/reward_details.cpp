#include "liveops/calendar/reward_details.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "liveops/gifts/gift_details.h"

namespace nestwell {
namespace {

// Large enough that a gift's count reads at a glance in the smallest window.
constexpr float kGiftScale = 2.2f;
// A gift and the row's spacing: its amount's box, so that "2 Stunden" and "30 минут" side by side read apart.
constexpr float kWidthPerGift = 344;
constexpr float kMargins = 110;
constexpr float kHeight = 390;

}  // namespace

void RewardDetails::ShowRewardDetails(std::span<const DailyBonusData> data, bool show) {
  if (!createdRewards && !data.empty()) CreateRewards(data);
  const bool was_showing = std::exchange(isShowing, show);
  if (!createdRewards || show == was_showing) return;
  SetActive(true);
  Get<Animator>()->Play(show ? "ShowDetails" : "HideDetails");
}

void RewardDetails::CreateRewards(std::span<const DailyBonusData> data) {
  createdRewards = true;
  for (const DailyBonusData& gift : data) {
    GiftDetails::Create(giftTemplate, giftRow, gift.ToReward())->GetNode().scale = Vec2(kGiftScale);
  }
  GetNode().SetSize({kWidthPerGift * static_cast<float>(data.size()) + kMargins, kHeight});
}

void RewardDetails::Describe(Schema& schema) {
  schema.Field("giftTemplate", giftTemplate);
  schema.Field("giftRow", giftRow);
  schema.Field("claimInDaysText", claimInDaysText);
}

}  // namespace nestwell
