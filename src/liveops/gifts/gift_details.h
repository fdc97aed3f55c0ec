#pragma once

#include "economy/rewards.h"
#include "engine/core/component.h"

namespace nestwell {

class Image;
class Text;

/// One gift of the login calendar or the returning player's gift, as an icon and "x3" or a duration.
class GiftDetails : public Component {
 public:
  ERewardType thisGift = ERewardType::None;
  int rewardAmount = 0;
  Ref<Image> giftImage;
  Ref<Text> amountText;
  /// Optional: where a gift stands without a word around it, its kind's name.
  Ref<Text> nameText;

  /// A copy of the widget `original` under `parent`, showing that gift.
  static Ref<GiftDetails> Create(const Ref<Node>& original, Ref<Node> parent, Reward gift);

  /// Takes this gift and shows it.
  void Show(Reward gift);
  /// A kind that is never a gift leaves the icon as it was.
  void UpdateGift();
  /// Shows twice the amount, leaving `rewardAmount` alone.
  void DoubleGift() { ShowAmount(2); }

  void Describe(Schema& schema) override;

 private:
  void ShowAmount(int factor);
};

}  // namespace nestwell
