#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Image;
class Text;

/// The pre-level panel's switch for one head-start bomb. It shows the stock, or the time left of an unlimited
/// supply; with neither, it offers the bomb for sale.
class BombBoost final : public Component {
 public:
  /// Exactly one is set.
  bool isBombBoost1 = false;
  bool isBombBoost2 = false;
  bool isBombBoost3 = false;
  /// The parents of the two labels are their badges.
  Ref<Text> boostCount;
  Ref<Text> infiniteTimerText;
  Ref<Node> tick;
  Ref<Node> plus;
  Ref<Image> myImage;
  Sprite selected;
  Sprite unselected;
  Ref<Node> infiniteTimerSelectedTick;
  Ref<Node> infiniteIconUnselected;
  Ref<Node> infiniteIcon;

  void Init();
  void SelectBoost();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  int Bomb() const { return isBombBoost1 ? 1 : isBombBoost2 ? 2 : 3; }
  bool IsUnlimited() const;
  void Refresh();
  void Choose(bool chosen);

  /// It found an unlimited supply, and is free for this level even if that ends meanwhile.
  bool timerWasOnWhenEntered = false;
};

}  // namespace nestwell
