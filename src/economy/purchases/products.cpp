/*
 * Builds the list of products that GenericIAPManager registers with the purchase service.
 */
#include "economy/purchases/products.h"

#include "economy/deals/deal_offers.h"
#include "economy/store/store_items.h"

namespace nestwell::Products {

std::vector<Purchases::Product> All(bool all_consumable) {
  using enum Purchases::ProductType;
  // Only the end of ads and the deals depend on the flag; the piggy bank and store rows are
  // consumable in both cases.
  const auto lasting = all_consumable ? Consumable : NonConsumable;

  std::vector<Purchases::Product> products{{std::string(kPiggyBank), Consumable}};
  for (const StoreItem& item : StoreItem::All())
    products.push_back({std::string(item.productId), Consumable});
  products.push_back({std::string(kNoAds), lasting});
  for (const DealOffer& offer : DealOffer::All()) {
    if (!offer.productId.empty()) products.push_back({std::string(offer.productId), lasting});
  }
  return products;
}

}  // namespace nestwell::Products
