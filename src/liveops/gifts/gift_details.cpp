/*
 * Fills a gift widget's icon, amount and name from one Reward, which it keeps so that the amount
 * can be shown again multiplied.
 */
#include "liveops/gifts/gift_details.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/gifts/gifts.h"

namespace nestwell {

Ref<GiftDetails> GiftDetails::Create(const Ref<Node>& original, Ref<Node> parent, Reward gift) {
  // The original must carry a GiftDetails, as the result is used at once.
  const auto widget = original->Instantiate(parent)->Get<GiftDetails>();
  widget->Show(gift);
  return widget;
}

void GiftDetails::Show(Reward gift) {
  thisGift = gift.type;
  rewardAmount = gift.amount;
  UpdateGift();
}

void GiftDetails::UpdateGift() {
  ShowAmount(1);
  // A type that is no gift leaves the icon as it was.
  if (Gifts::IsGift(thisGift)) giftImage->sprite = Rewards::Icon(thisGift);
}

void GiftDetails::ShowAmount(int factor) {
  // Multiplies the kept amount, not the one on show: for 5, ShowAmount(2) gives 10 however often
  // it is called.
  const Reward shown = Reward{thisGift, rewardAmount}.Times(factor);
  Rewards::ShowAmount(*amountText, shown);
  // The name agrees with the count above it, doubled or not: "×1 Miotacz", "×2 Miotacze".
  if (nameText) nameText->SetText(Rewards::CountedName(shown.type, shown.amount));
}

void GiftDetails::Describe(Schema& schema) {
  schema.Field("giftImage", giftImage);
  schema.Field("amountText", amountText);
  schema.Field("nameText", nameText);
}

}  // namespace nestwell
