/*
 * Turns a kind and an amount into an icon and a text. The update stores what it was given before
 * the text is written, because the text is built from the stored values.
 */
#include "liveops/gifts/gift_rewards_info.h"

#include "engine/core/schema.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nestwell {

void GiftRewardsInfo::UpdateGift(RewardKind kind, int rewardAmount, bool useplus) {
  curType = kind;
  rewardAmountThis = rewardAmount;
  usePlusHere = useplus;
  myImage->sprite = Rewards::Icon(RewardTypeOf(kind));
  ShowAmount(1);
}

void GiftRewardsInfo::ShowAmount(int factor) {
  // The factor goes into a temporary, so 5 doubled twice still reads 10.
  const Reward shown = Reward{RewardTypeOf(curType), rewardAmountThis}.Times(factor);
  const bool plus = usePlusHere || Rewards::IsTimed(shown.type);
  Rewards::ShowAmount(*valueText, shown, Rewards::Amount::Bare, plus ? "+" : "");
}

void GiftRewardsInfo::Describe(Schema& schema) {
  schema.Field("myImage", myImage);
  schema.Field("valueText", valueText);
}

}  // namespace nestwell
