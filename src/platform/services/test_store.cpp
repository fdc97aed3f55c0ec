/*
 * Plays the part of an app store, with a checkout that is answered through CloseCheckout.
 * InitiatePurchase opens the checkout; a paying answer writes the transaction to the ledger and
 * then hands it to the listener, whose result decides whether it is confirmed at once. Calls to
 * the listener go through After, so none comes inside the request that caused it.
 * Purchases::Initialize makes the service, and connected lets the free functions reach the newest
 * one without keeping it alive.
 */
#include "platform/services/test_store.h"

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/net/crypto.h"
#include "platform/resources.h"
#include "platform/services/later.h"
#include "platform/services/purchase_ledger.h"
#include "platform/settings.h"
#include "platform/text/amounts.h"
#include "platform/text/json.h"
#include "platform/text/localization.h"
#include "platform/text/messages.h"
#include "platform/text/strings.h"

namespace nestwell::TestStore {
namespace {

using namespace Purchases;

constexpr double kAnswerSeconds = 0.1;
constexpr double kPaymentSeconds = 0.5;
// Twelve bytes make an id of 24 hex digits.
constexpr std::size_t kTransactionIdBytes = 12;

/// A catalogue row: its title is a term, counted by `count` and the half-price wording around it where it
/// is one, and its price is in US cents.
struct Listing {
  Product product;
  nlohmann::json row;
};

/// Those of the products that the catalogue sells.
std::vector<Listing> OnSale(const std::vector<Product>& wanted) {
  // A missing catalogue reads as an empty one: nothing is on sale, and Start reports
  // NoProductsAvailable if the store can be reached.
  const auto catalogue = JsonText::ParseOrDiscard(Resources::Read("data/test_store.json").value_or("{}"));
  std::vector<Listing> listings;
  for (const Product& product : wanted) {
    const auto row = catalogue.find(product.id);
    if (row != catalogue.end()) listings.push_back({{product.id, product.type}, *row});
  }
  return listings;
}

std::string Translated(std::string_view term) {
  return Localization::Translate(term).value_or(std::string(term));
}

/// The title and the price as the player's language writes them, as a phone's store would.
void Write(Listing& listing) {
  const std::string_view language = Localization::CurrentLanguage().code;
  // The row must hold title and cents, as at() throws without them; count and halfPrice may be
  // absent.
  std::string title = Translated(listing.row.at("title").get<std::string>());
  if (const auto count = listing.row.find("count"); count != listing.row.end())
    title =
        Messages::Format(title, std::vector<Messages::Argument>{{"n", count->get<std::int64_t>()}}, language);
  // Done after the count, so that the wording goes around the finished title: "5 keys" in a
  // wording of "{name}, half price" would give "5 keys, half price".
  if (listing.row.value("halfPrice", false))
    title = Strings::Replace(Translated("TestStore/halfPrice"), "{name}", title);
  listing.product.title = std::move(title);
  listing.product.price = Amounts::Price(listing.row.at("cents").get<std::int64_t>(), language);
}

// Must be held by a shared_ptr, as After relies on weak_from_this. That does not work yet in a
// constructor, so Start is a step of its own.
class Service final : public Controller, public Extensions, public std::enable_shared_from_this<Service> {
 public:
  Service(const std::vector<Product>& registered, Listener& listener)
      : listings_(OnSale(registered)), listener_(listener) {
    // Takes in products that are not on sale too, so that a paid purchase of one since gone from
    // the catalogue is still known.
    for (const Product& product : registered) registered_.insert(product.id);
  }

  void Start() {
    After(kAnswerSeconds, [this] {
      if (!IsReachable()) return listener_.OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
      if (Products().empty()) return listener_.OnInitializeFailed(InitializationFailure::NoProductsAvailable);
      listener_.OnInitialized(*this, *this);
    });
  }

  /// Written anew whenever the player's language may have changed.
  const std::vector<Product>& Products() const override {
    // Stores the current revision while comparing the one before. The starting value of -1 makes
    // the first call build the list, provided that no real revision is -1. A rebuild clears
    // products_, so references to its elements do not outlast a change of language.
    if (std::exchange(revision_, Localization::Revision()) != Localization::Revision()) {
      products_.clear();
      for (Listing& listing : listings_) {
        Write(listing);
        products_.push_back(listing.product);
      }
    }
    return products_;
  }

  void InitiatePurchase(std::string_view product_id) override {
    const auto product = std::ranges::find(Products(), product_id, &Product::id);
    if (checkout_) return Fail(product_id, PurchaseFailure::ExistingPurchasePending);
    if (product == Products().end()) return Fail(product_id, PurchaseFailure::ProductUnavailable);
    if (!IsReachable()) return Fail(product_id, PurchaseFailure::PurchasingUnavailable);
    // An owned non-consumable still opens the checkout; it is refused when the checkout closes.
    // The product is copied, so a rebuilt list does not affect it.
    checkout_ = {*product, product->type == ProductType::NonConsumable && ledger_.Owns(product_id)};
  }

  /// A purchase of a product that the game does not register, as after a downgrade, waits for a game that
  /// knows what to give for it.
  std::vector<Transaction> PendingTransactions() const override {
    std::vector<Transaction> known;
    for (const Transaction& transaction : ledger_.Pending()) {
      if (registered_.contains(transaction.productId)) {
        known.push_back(transaction);
      } else {
        Log::Warning(
            "the test store holds a paid purchase of {}, which the game does not know; it stays pending",
            transaction.productId);
      }
    }
    return known;
  }

  void ConfirmPendingPurchase(const Transaction& transaction) override {
    // After a failure the ledger is unchanged, so the transaction stays pending.
    if (const Failure failure = ledger_.Confirm(transaction.id)) Log::Warning("{}", *failure);
  }

  void RestoreTransactions(std::function<void(bool)> done) override {
    After(kAnswerSeconds, [this, done] {
      if (!IsReachable()) return done(false);
      // Restorable returns a list of its own, so a delivery may touch the ledger during the loop.
      // Confirming one of these again changes nothing, as they are confirmed already.
      for (const Transaction& transaction : ledger_.Restorable()) Deliver(transaction);
      done(true);
    });
  }

  const std::optional<Checkout>& OpenCheckout() const { return checkout_; }

  void CloseCheckout(Answer answer) {
    if (!checkout_) return;
    // Emptied before anything else, so the checkout is closed on each path below.
    const auto [product, owned] = *std::exchange(checkout_, std::nullopt);
    // Comes before the answer is looked at, so even Pay ends in DuplicateTransaction here.
    if (owned) return Fail(product.id, PurchaseFailure::DuplicateTransaction);
    if (answer == Answer::Cancel) return Fail(product.id, PurchaseFailure::UserCancelled);
    if (answer == Answer::Decline) return Fail(product.id, PurchaseFailure::PaymentDeclined);
    // Asked again, as the connection may have been lost while the checkout was open.
    if (!IsReachable()) return Fail(product.id, PurchaseFailure::PurchasingUnavailable);
    TakePayment(product, answer == Answer::Pay);
  }

 private:
  static bool IsReachable() { return Device::IsOnline() && Settings::GetBool("purchases.available"); }

  /// Not at all once the connection is dropped.
  void After(double seconds, std::function<void()> action) {
    // The lock keeps the service alive while the action runs, so the listener may drop the
    // connection from inside a callback.
    Later::Call(seconds, [weak = weak_from_this(), action = std::move(action)] {
      if (const auto alive = weak.lock()) action();
    });
  }

  void Fail(std::string_view product_id, PurchaseFailure reason) {
    // The id is copied into the action, since the text behind the view may be gone when the answer
    // is due.
    After(kAnswerSeconds,
          [this, id = std::string(product_id), reason] { listener_.OnPurchaseFailed(id, reason); });
  }

  // The purchase is recorded before it is delivered, so it is still pending at the next launch if
  // the game ends in between. One that cannot be recorded is refused, as nothing would remember
  // it. Without deliver the transaction just stays pending in the ledger, and the listener is not
  // called.
  void TakePayment(const Product& product, bool deliver) {
    const Transaction transaction{Strings::ToHex(Crypto::RandomBytes(kTransactionIdBytes)), product.id};
    if (const Failure failure = ledger_.Add(transaction, product.type)) {
      Log::Warning("{}", *failure);
      return Fail(product.id, PurchaseFailure::PaymentDeclined);
    }
    if (deliver) After(kPaymentSeconds, [this, transaction] { Deliver(transaction); });
  }

  // Any result but Complete leaves the transaction in the ledger until the game confirms it
  // through ConfirmPendingPurchase.
  void Deliver(const Transaction& transaction) {
    if (listener_.ProcessPurchase(transaction) == ProcessingResult::Complete)
      ConfirmPendingPurchase(transaction);
  }

  // This and the next two are mutable because Products, which is const, rewrites them when the
  // language changes.
  mutable std::vector<Listing> listings_;
  mutable std::vector<Product> products_;
  mutable int revision_ = -1;
  std::set<std::string, std::less<>> registered_;
  // Not owned, so it must outlive the connection.
  Listener& listener_;
  Ledger ledger_;
  std::optional<Checkout> checkout_;
};

std::weak_ptr<Service> connected;

}  // namespace

std::optional<Checkout> OpenCheckout() {
  const auto service = connected.lock();
  return service ? service->OpenCheckout() : std::nullopt;
}

void CloseCheckout(Answer answer) {
  if (const auto service = connected.lock()) service->CloseCheckout(answer);
}

}  // namespace nestwell::TestStore

namespace nestwell::Purchases {

// A second call takes over connected, so the checkout functions then reach only the new service.
// The caller must keep the result: once it is dropped, the answers still waiting are skipped.
Connection Initialize(std::vector<Product> products, Listener& listener) {
  const auto service = std::make_shared<TestStore::Service>(products, listener);
  TestStore::connected = service;
  service->Start();
  return service;
}

}  // namespace nestwell::Purchases
