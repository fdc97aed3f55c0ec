#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The in-app purchase service. Every request is answered exactly once, in a later frame. A paid transaction
/// is the service's to keep until the game confirms it, across launches too.
namespace nestwell::Purchases {

enum class ProductType { Consumable, NonConsumable };
enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
};
/// `Complete` confirms the transaction; a pending one is delivered again at a later launch.
enum class ProcessingResult { Complete, Pending };

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// Filled in by the service, in the player's currency.
  std::string title;
  std::string price;
};

struct Transaction {
  std::string id;
  std::string productId;
  /// Bought and confirmed before, and now only recalled.
  bool restored = false;
};

class Controller {
 public:
  virtual ~Controller() = default;

  /// The registered products that are on sale.
  virtual const std::vector<Product>& Products() const = 0;
  virtual void InitiatePurchase(std::string_view product_id) = 0;
  /// Paid for and not yet confirmed, oldest first.
  virtual std::vector<Transaction> PendingTransactions() const = 0;
  virtual void ConfirmPendingPurchase(const Transaction& transaction) = 0;
};

class Extensions {
 public:
  virtual ~Extensions() = default;

  /// Delivers every non-consumable that the player owns, under the id it was bought with, then answers.
  virtual void RestoreTransactions(std::function<void(bool restored)> done) = 0;
};

class Listener {
 public:
  virtual ~Listener() = default;

  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  virtual ProcessingResult ProcessPurchase(const Transaction& transaction) = 0;
  virtual void OnPurchaseFailed(std::string_view product_id, PurchaseFailure reason) = 0;
  virtual void OnInitialized(Controller& store, Extensions& store_extensions) = 0;
};

/// Owns the controller and the extensions. Once it is dropped the listener hears nothing more.
using Connection = std::shared_ptr<void>;

[[nodiscard]] Connection Initialize(std::vector<Product> products, Listener& listener);

}  // namespace nestwell::Purchases
