#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

struct StoreItem;
class Text;
class UnlockButton;

/// The scene "Store", laid over a room or a level: gems, packs and the end of ads, for real money. It sits on
/// the scene's canvas, and cannot be left while a purchase runs.
class Store : public Component {
 public:
  static inline Ref<Store> instance;

  Ref<Node> storewaitPopUp;
  Ref<Node> youReceivedGemsPopup;
  Ref<Node> youPurchasedNoAdsPopup;
  /// Serves the popups for gems and for packs: its row moves to the node "AmountPlace" of the one shown.
  Ref<Text> receivedCoinsText;
  Ref<Node> storePanel;
  Ref<Node> storeFailedPopUp;
  bool inAppInProgress = false;
  /// The two pages of offers.
  Ref<Node> storeHandler1, storeHandler2;
  Ref<Text> gemTextElement;
  /// The room's price tags, hidden while the store is open.
  std::vector<Ref<UnlockButton>> allUnlockButtons;
  /// What the last pack held: the three head-start bombs, tornadoes, gloves.
  int item1 = 0, item2 = 0, item3 = 0, item4 = 0, item5 = 0;
  Ref<Node> receivedPackPanel;
  Ref<Node> pack1, pack2, pack3, pack4, pack5, pack6;
  Ref<Node> scroll2RectTransform;

  void BuyIAP(const std::string& product_id);
  /// Grants the item and shows it. Each item is also an action, "Buy100Gems" to "BuyDiamondPack".
  void Deliver(const StoreItem& item);
  void removeAdsClick();
  void PurchaseFailed();
  void ShowHideStoreFailed(bool show);
  void OnClickMoreOffer();

  /// Fly what was bought to the counters: gems, or a pack.
  void OnEnableGemParticle();
  void ShowGemsParticle();

  /// Only a sound: purchases are restored whenever the service starts.
  void Restoreclick();
  /// Purchases are consumed as they are granted, which leaves this nothing to do.
  void ConsumeIAP() {}
  void ExitStore();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnBack() override;

  void SetPurchaseRunning(bool running);
  void ShowPack(const StoreItem& item);
  void ShowPile(const StoreItem& item);
  void ReturnToRoom();
};

}  // namespace nestwell
