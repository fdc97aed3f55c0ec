#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

struct DealOffer;
struct DealsInfo;
class Text;

/// The two offers of one deal, in the order of its keys.
struct SubDeals {
  std::vector<Ref<Node>> subDeals;

  void Describe(Schema& schema);
};

/// The scene "SpecialDeal": the current deal beside the daily offers. Opening it starts a flagged deal's
/// clock; it cannot be closed while a purchase runs.
class SpecialDealsUI : public Component {
 public:
  static inline Ref<SpecialDealsUI> instance;

  /// The daily offers' panel, which makes room for a deal.
  Ref<Node> dailyBonus;
  /// The daily offers' own close button, which gives way to the deal's while one is on.
  Ref<Node> dailyClose;
  Ref<Node> specialDeals;
  /// Thanks the player for both offers of the deal shown, once neither is left.
  Ref<Node> soldOut;
  /// Written by `SpecialDeals`.
  bool isDealOn = false;
  /// By position in their chains.
  std::vector<Ref<Node>> deals, eventDeals;
  std::vector<SubDeals> subDeals, subEventDeals;
  Ref<Node> mainPanel;
  Ref<Node> confirmationPanel;
  Ref<Text> confirmationText;
  Ref<Node> storeWaitPopup;
  Ref<Text> dealsTimerText;
  Ref<Node> storeFailedPopUp;
  bool inAppInProgress = false;
  Ref<Node> starterPackIcon, bestDealIcon, fubqOrtaIcon, goodDealIcon;
  Ref<Node> awesomeDealIcon, specialDealIcon, cheapestDealIcon, insaneDealIcon;

  void BuyIAP(const std::string& product_id);
  /// Grants the offer and confirms it. Each offer is also an action, "BuyDeal1_1" to "BuyDeal2_10".
  void Deliver(const DealOffer& offer);
  void PurchaseFailed();
  void ShowHideStoreFailed(bool show);
  void ShowConfirmation(std::string_view text = {});
  void Exit();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

  void ShowDeal();
  void SetPurchaseRunning(bool running);
};

}  // namespace nestwell
