#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/services/purchases.h"

namespace nestwell {

/// Carries every real-money purchase from the buy button to its grant. A transaction is granted exactly once,
/// through its screen if that is open and without it if not, and is on the disk before the service hears so.
class GenericIAPManager : public Component, public Purchases::Listener {
 public:
  static inline Ref<GenericIAPManager> instance;
  static inline bool isInitialized = false;
  /// The prices have become known.
  static inline Signal<> onPricesLoaded;

  /// Null until the service is ready.
  Purchases::Controller* controller = nullptr;
  Purchases::Extensions* extensions = nullptr;
  /// By product id.
  std::map<std::string, std::string, std::less<>> localizedPrices;

  /// The service is ready and the device is online.
  static bool CanBuy();

  /// Registers the products and starts the service, anew if it was tried before.
  void Register();
  /// Only when `CanBuy`. The selling screen then hears of success or failure, once.
  void OnPurchaseClicked(std::string_view product_id);
  void RestoreTransactions();

  void OnInitializeFailed(Purchases::InitializationFailure reason) override;
  Purchases::ProcessingResult ProcessPurchase(const Purchases::Transaction& transaction) override;
  void OnPurchaseFailed(std::string_view product_id, Purchases::PurchaseFailure reason) override;
  void OnInitialized(Purchases::Controller& store, Purchases::Extensions& store_extensions) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override { Register(); }
  void OnDestroy() override;

  void Disconnect();

  Purchases::Connection connection_;
};

/// Writes a product's price into the label on its node. Without a price the label keeps its text.
class LocalizedPrice : public Component {
 public:
  std::string iapID;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  void ShowPrice();
};

}  // namespace nestwell
