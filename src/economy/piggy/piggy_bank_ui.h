#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Slider;
class Text;

/// The piggy bank's panel in a room: how full it is, how it works, and its purchase.
class PiggyBankUI : public Component {
 public:
  Ref<Node> gemIndicatorMark;
  /// Follows the mark, from outside the bar.
  Ref<Node> actualGemIndicator;
  Ref<Node> infoPanel;
  Ref<Text> currentGemsText;
  Ref<Node> fullPiggy, unfillPiggy;
  Ref<Slider> progressSlider;
  Ref<Node> buyButton;
  Ref<Node> storeFailedPopup, loadingPanel, youReceivedPopup;
  Ref<Text> receivedGemsText;
  Ref<Node> tickTarget1, tickTarget2;
  Ref<Node> grayButton;
  Ref<Node> mainObject;
  Ref<Node> infoObject1, infoObject2, infoObject3;
  Ref<Node> buyButtonAlert;
  Ref<Text> atLeastGemsText;
  bool buyButtonAlertActive = false;
  int receivedGemsCount = 0;

  /// With too few gems it shows or hides the alert instead.
  void BuyIAP();
  void IAPSuccess();
  void IAPFailed();
  void ShowHideInfoPanel(bool show);
  void OkayOnGemsReceived();
  void CloseBuyButtonAlert();
  /// Gems are never bought for the bank, so this has nothing to do.
  void BuyPiggyGems() {}

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void OpenBuyButtonAlert();
  void SetPurchaseRunning(bool running);
};

}  // namespace nestwell
