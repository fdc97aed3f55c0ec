#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The popup that sells one booster at a time. Its offers are numbered 1 glove, 2 tornado, 3 firework.
class BuyBooster final : public Component {
 public:
  Ref<Node> buyFirework;
  Ref<Node> buyGlove;
  Ref<Node> buyShuffle;

  void ShowBuy(int num);
  /// Opens the store instead when gems are short. The popup stays open.
  void BuyBoosterPower(int num);
  void ExitBuyBooster();

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
