#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class IBooster;
class Image;
class Text;

/// One booster of the bar, with its stock. A tap picks it for the rule to run, or with none left, offers one;
/// neither while a dialogue guides the player.
class BoosterButton final : public Component {
 public:
  Ref<Text> counter;
  /// Shown while the stock is empty.
  Ref<Node> nullCounter;
  Ref<Image> icon;
  /// Either may be absent.
  Ref<Text> title;
  Ref<Text> description;
  Ref<Image> buttonImage;
  Sprite selectedSprite;
  Sprite unselectedSprite;

  // A small offer of its own, beside the shared popup.
  Ref<Node> buyPanel;
  Ref<Text> buyValue;
  Ref<Text> header;
  Ref<Text> descriptionText;
  Ref<Image> boosterImage;
  int buyAmount = 0;

  const Ref<IBooster>& Booster() const { return booster_; }
  /// The button takes the booster's name.
  void SetBooster(Ref<IBooster> booster);
  void Refresh();
  void ToggleSprite(bool selected);
  void OnClick();

  void ShowBuyPanel();
  void HideBuyPanel();
  void HideBuy();
  void BuyBooster();
  void UpdateButtonStats();
  void ResetSlot();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsSwitchedOff() const;
  void Select();

  Ref<IBooster> booster_;
};

}  // namespace nestwell
