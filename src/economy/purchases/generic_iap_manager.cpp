/*
 * Runs purchases against the store service and hands out what was paid for. Register connects,
 * OnInitialized publishes the prices and works through transactions left pending, and
 * OnPurchaseClicked starts a new purchase. Transactions are granted in ProcessPurchase, which
 * marks the id as granted and lets Deliver choose the recipient by product id. Controller and
 * extensions are set only between OnInitialized and Disconnect, so methods check them for null
 * first. Price labels listen to onPricesLoaded and read the controller themselves.
 */
#include "economy/purchases/generic_iap_manager.h"

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/deals/deal_offers.h"
#include "economy/deals/special_deals_ui.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "economy/piggy/piggy_bank_ui.h"
#include "economy/purchases/products.h"
#include "economy/store/store.h"
#include "economy/store/store_items.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/device/device.h"
#include "platform/log.h"

namespace nestwell {
namespace {

using Purchases::ProcessingResult;

// Each says whether the purchase counts as one made now, which quests reward.

bool DeliverPiggyBank() {
  // An open panel takes over the sale; without one the bank is sold directly.
  if (const auto panel = World::Find<PiggyBankUI>()) {
    panel->IAPSuccess();
  } else {
    PiggyBankManager::Sell();
  }
  return true;
}

bool DeliverItem(const StoreItem& item) {
  Store::instance ? Store::instance->Deliver(item) : item.Grant();
  return true;
}

bool DeliverNoAds() {
  GameConstants::NoAdsPurchased = 1;
  if (Store::instance) Store::instance->removeAdsClick();
  // Ads are off either way, but the purchase counts for quests only if the store is open to
  // receive it.
  return static_cast<bool>(Store::instance);
}

bool DeliverDeal(const DealOffer& offer, bool restored) {
  if (SpecialDealsUI::instance) {
    SpecialDealsUI::instance->Deliver(offer);
    return true;
  }
  // Ownership is marked even for a restored deal, but its contents are granted only for a fresh
  // purchase. The short circuit keeps Grant from running on a restore.
  offer.MarkOwned();
  return !restored && offer.Grant();
}

bool Deliver(const Purchases::Transaction& transaction) {
  const std::string& id = transaction.productId;
  if (id == Products::kPiggyBank) return DeliverPiggyBank();
  if (id == Products::kNoAds) return DeliverNoAds();
  if (const auto* item = StoreItem::SoldAs(id)) return DeliverItem(*item);
  if (const auto* offer = DealOffer::SoldAs(id)) return DeliverDeal(*offer, transaction.restored);
  return false;
}

void CountForQuests() {
  if (GameConstants::Level < GameConstants::levelToStartQuests) return;
  GameConstants::inappDoneForQuest = true;
  QuestManager::EnableInternetTime();
}

}  // namespace

bool GenericIAPManager::CanBuy() { return instance && isInitialized && Device::IsOnline(); }

void GenericIAPManager::Register() {
  // Drops any earlier connection and its pointers first, so a repeated call starts from a clean
  // state.
  Disconnect();
  Log::Info("initialized iap");
  connection_ = Purchases::Initialize(Products::All(AdsManager::IsTesting()), *this);
}

void GenericIAPManager::OnDestroy() {
  // The flag isInitialized is shared by all instances. One that never connected must not clear it
  // for the one that did.
  if (connection_) Disconnect();
}

void GenericIAPManager::Disconnect() {
  isInitialized = false;
  controller = nullptr;
  extensions = nullptr;
  connection_.reset();
}

void GenericIAPManager::OnInitialized(Purchases::Controller& store, Purchases::Extensions& store_extensions) {
  controller = &store;
  extensions = &store_extensions;
  localizedPrices.clear();
  for (const auto& product : store.Products()) {
    Log::Info("localised price : {} {}", product.id, product.price);
    localizedPrices[product.id] = product.price;
  }
  // Controller, prices and this flag must all be set before the signal below, because ShowPrice
  // gives up without the flag and reads the controller.
  isInitialized = true;
  Log::Info("initialized iap initialized");
  onPricesLoaded.Emit();

  for (const auto& transaction : store.PendingTransactions()) {
    // Confirmed only when the grant reached the disk. Otherwise the transaction stays pending with
    // the service and can be processed again.
    if (ProcessPurchase(transaction) == ProcessingResult::Complete) store.ConfirmPendingPurchase(transaction);
  }
  RestoreTransactions();
}

void GenericIAPManager::OnInitializeFailed(Purchases::InitializationFailure reason) {
  isInitialized = false;
  Log::Warning("initialized iap failed {}", EnumName(reason));
}

void GenericIAPManager::RestoreTransactions() {
  if (extensions == nullptr) return;
  extensions->RestoreTransactions([](bool restored) {
    Log::Write(Log::Level::Info, restored ? "iap restored successfully!" : "iap restored unsuccessfully!");
    // A purchase begun meanwhile keeps its indicator.
    if (Store::instance && !Store::instance->inAppInProgress)
      Store::instance->storewaitPopUp->SetActive(false);
  });
}

void GenericIAPManager::OnPurchaseClicked(std::string_view product_id) {
  Log::Info("initialized iap init purchse {}", product_id);
  // Without a service the failure is reported right here, so the selling screen still gets an
  // answer and does not wait.
  if (controller == nullptr)
    return OnPurchaseFailed(product_id, Purchases::PurchaseFailure::PurchasingUnavailable);
  controller->InitiatePurchase(product_id);
}

ProcessingResult GenericIAPManager::ProcessPurchase(const Purchases::Transaction& transaction) {
  Log::Info("processing purchase : {}", transaction.productId);
  // The mark and the goods are saved together, so a transaction that comes again finds both or neither.
  const Prefs::Transaction together;
  const PersistedAt<bool> granted("iapGranted" + transaction.id);
  // A transaction that was granted before skips delivery but still goes on to the sync below. If
  // the first sync failed and gave Pending, a repeat grants nothing more and can give Complete.
  if (!granted) {
    granted = true;
    if (Deliver(transaction)) CountForQuests();
  }
  return Prefs::Sync() ? ProcessingResult::Complete : ProcessingResult::Pending;
}

// Tells the screen that sells the product, if it is open. The end of ads belongs to the store,
// like the store's own rows; a product that matches nothing is only logged.
void GenericIAPManager::OnPurchaseFailed(std::string_view product_id, Purchases::PurchaseFailure reason) {
  Log::Info("the purchase of {} failed: {}", product_id, EnumName(reason));
  if (product_id == Products::kPiggyBank) {
    if (const auto panel = World::Find<PiggyBankUI>()) panel->IAPFailed();
  } else if (product_id == Products::kNoAds || StoreItem::SoldAs(product_id) != nullptr) {
    if (Store::instance) Store::instance->PurchaseFailed();
  } else if (DealOffer::SoldAs(product_id) != nullptr) {
    if (SpecialDealsUI::instance) SpecialDealsUI::instance->PurchaseFailed();
  }
}

void LocalizedPrice::OnStart() {
  GenericIAPManager::onPricesLoaded.Connect(this, &LocalizedPrice::ShowPrice);
  // The prices may have been loaded before this label started, and then the signal would not come
  // for it; hence the direct call.
  ShowPrice();
}

void LocalizedPrice::ShowPrice() {
  if (!GenericIAPManager::instance || !GenericIAPManager::isInitialized) return;
  // Read from the service each time, which writes prices in the player's language of the moment.
  const auto* store = GenericIAPManager::instance->controller;
  if (!store) return;
  for (const auto& product : store->Products()) {
    if (product.id == iapID) return Get<Text>()->SetText(product.price);
  }
}

void LocalizedPrice::Describe(Schema& schema) { schema.Field("iapID", iapID); }

}  // namespace nestwell
