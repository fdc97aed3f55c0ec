/*
 * Shows the catalogue's entries as rows and turns a press on an item into a purchase. The store
 * creates a row first and hands it its entry afterwards, so a refresh before that does nothing.
 * Later refreshes come from the item counters, which a completed purchase also triggers, so every
 * row follows the new balance. The kind of purchase decides whether a press leads to the store's
 * product path, to an ad or to a payment in gems.
 */
#include "economy/kit/glint_store_views.h"

#include "base/analytics/glint_analytics.h"
#include "economy/kit/advertising.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/kit/item_counter.h"

namespace nestwell {
namespace {

using enum GlintStore::Item::PurchaseType;

void BuyWithAd(const GlintStore::Item& item) {
  GlintAnalytics::Event("Rewarded Ad Request");
  if (!Advertising::main) return;
  // Keeps a copy of the item, because the row may be gone by the time the ad ends. The packs are
  // granted without a cost, since the ad was the payment.
  Advertising::main->ShowAds([item] {
    GlintAnalytics::Event("Rewarded Ad Reward", {"PurchaseID:" + item.id});
    GlintStore::ItemPack::Purchase(item.pack, item.onPurchase);
  });
}

}  // namespace

void GlintStoreGroup::OnCreate() { ItemCounter::refresh.Connect(this, &GlintStoreGroup::Refresh); }

void GlintStoreGroup::Refresh() {
  if (!group || !fillsLabels) return;
  title->SetText(group->ShownName());
  description->SetText(group->ShownDescription());
}

void GlintStoreGroup::Describe(Schema& schema) {
  schema.Field("title", title);
  schema.Field("description", description);
  schema.Field("fillsLabels", fillsLabels);
}

void GlintStoreItem::OnCreate() {
  purchaseButton->onClick.Connect(this, &GlintStoreItem::Purchase);
  ItemCounter::refresh.Connect(this, &GlintStoreItem::Refresh);
}

void GlintStoreItem::Refresh() {
  if (!item) return;
  const bool costs_gems = item->purchaseType == SoftCurrency;
  const bool available = item->alwaysAvaliable || item->avaliableWhen.GetResult();
  // An item for 50 gems is enabled at 50 coins and disabled at 49. The balance is read for gem
  // items only, so an ad item depends on its availability alone.
  purchaseButton->interactable =
      available && (!costs_gems || CurrentUser::main->Item(ItemID::coin) >= item->cost);
  icon->sprite = item->icon;
  // The button and icon are kept current in either case; only the labels below depend on this.
  if (!fillsLabels) return;
  title->SetText(item->ShownName());
  coinIcon->SetActive(costs_gems);
  if (costs_gems) price->SetCount(item->cost);
}

void GlintStoreItem::Purchase() {
  if (!item) return;
  switch (item->purchaseType) {
    case IAP: return GlintStore::main->PurchaseIAP(item->iap, item->pack, item->onPurchase);
    case RewardedVideo: return BuyWithAd(*item);
    case SoftCurrency:
      GlintAnalytics::Event("Purchase", {"PurchaseID:" + item->id, "Price:" + std::to_string(item->cost)});
      // This overload checks the balance again, so a button enabled by an older balance cannot
      // overspend.
      return GlintStore::ItemPack::Purchase(item->pack, item->onPurchase, item->cost);
  }
}

void GlintStoreItem::Describe(Schema& schema) {
  schema.Field("price", price);
  schema.Field("purchaseButton", purchaseButton);
  schema.Field("icon", icon);
  schema.Field("title", title);
  schema.Field("coinIcon", coinIcon);
  schema.Field("fillsLabels", fillsLabels);
}

}  // namespace nestwell
