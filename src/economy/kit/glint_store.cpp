/*
 * Builds the store's rows from the catalogue and carries out its purchases. At start it adds a
 * heading for each group that has something to sell, followed by that group's items, and a final
 * counter refresh makes the rows fill themselves in. A purchase takes any cost, adds the packs,
 * tells its listeners, saves the profile and refreshes the counters. Gems are held in
 * `GameConstants::Gems` and mirrored as coins in the profile, so both have to change together.
 */
#include "economy/kit/glint_store.h"

#include <algorithm>

#include "base/analytics/glint_analytics.h"
#include "base/saves/game_constants.h"
#include "economy/kit/glint_store_views.h"
#include "economy/profile/current_user.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/ui/layout.h"
#include "gamecore/content.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"

namespace nestwell {
namespace {

// Works on its own copy and gives it a random `instanceID`, so that it no longer equals the entry
// it came from. With the suffix, the id "boost" becomes "boost-clone".
template <class Entry>
Entry AsNewEntry(Entry entry, std::string_view id_suffix = "") {
  entry.id += id_suffix;
  entry.instanceID = static_cast<int>(Random::Game().Next());
  return entry;
}

template <class View>
Ref<View> AddView(const Ref<View>& original, Node& container, std::string name) {
  const auto view = Instantiate(original, container);
  view->GetNode().name = std::move(name);
  view->GetNode().scale = Vec2(1);
  return view;
}

/// The profile's coins only mirror the gem balance, and the next copy would undo a change to them alone.
void AddToStock(ItemID item, int count) {
  CurrentUser::main->AddItem(item, count);
  // A negative count takes away: -30 coins lower the profile and the gem balance by 30 each.
  if (item == ItemID::coin) GameConstants::Gems += count;
}

}  // namespace

std::string GlintStore::Stuff::ShownName() const {
  return localized ? LocalizationAssistant::Phrase(NameKey()) : Name;
}

std::string GlintStore::Stuff::ShownDescription() const {
  return localized ? LocalizationAssistant::Phrase(DescriptionKey()) : Descrition;
}

GlintStore::Group GlintStore::Group::New() { return AsNewEntry(Group()); }

GlintStore::Group GlintStore::Group::Clone() const { return AsNewEntry(*this, "-clone"); }

GlintStore::Item GlintStore::Item::New(Group group) {
  Item item;
  item.group = std::move(group);
  return AsNewEntry(item);
}

// Only the item gets a new `instanceID`. The group inside keeps its own, so the clone stays in the
// same group.
GlintStore::Item GlintStore::Item::Clone() const { return AsNewEntry(*this, "-clone"); }

void GlintStore::ItemPack::Purchase(const std::vector<ItemPack>& packs, const Event<>& on_purchase) {
  for (const ItemPack& pack : packs) AddToStock(pack.itemID, pack.itemCount);
  // Listeners run before the save, so what they change in the profile is written with the packs.
  // The counters come later, to show the final amounts.
  on_purchase.Emit();
  UserUtils::WriteProfileOnDevice(*CurrentUser::main);
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");
}

void GlintStore::ItemPack::Purchase(const std::vector<ItemPack>& packs, const Event<>& on_purchase,
                                    int cost) {
  // Brings the coins up to date first, since the check below reads them and not the gem balance.
  CurrentUser::MirrorGems();
  // A negative cost would add gems in the next step. A cost equal to the balance is accepted and
  // leaves 0.
  if (cost < 0 || CurrentUser::main->Item(ItemID::coin) < cost) return;
  // The cost goes before the packs arrive, and the one save in the other overload covers both. A
  // pack of 100 coins for 20 thus adds 80.
  AddToStock(ItemID::coin, -cost);
  Purchase(packs, on_purchase);
}

void GlintStore::OnStart() {
  const auto item_view = Content::GetPrefab<GlintStoreItem>(storeItemContent);
  const auto group_view = Content::GetPrefab<GlintStoreGroup>(storeGroupContent);
  // Without the container or either original there is nothing to build, and the catalogue stays as
  // it was.
  if (!container || !item_view || !group_view) return;

  CurrentUser::MirrorGems();
  // Has to come before the loop, so that a group with only such items counts as empty and gets no
  // heading.
  std::erase_if(items, [](const Item& item) { return item.purchaseType == Item::PurchaseType::IAP; });
  for (const Group& group : groups) {
    if (std::ranges::find(items, group, &Item::group) == items.end()) continue;
    AddView(group_view, container->GetNode(), "Group " + group.id)->group = group;
    // Items keep their catalogue order within a group. One whose group is not in `groups` gets no
    // row.
    for (const Item& item : items) {
      if (item.group == group) AddView(item_view, container->GetNode(), "Item " + item.id)->item = item;
    }
  }
  // The rows got their group or item only after they were created, and this refresh is what makes
  // them show it.
  ItemCounter::RefreshAll();
}

// The pointer leads into `iaps` and holds only until that list changes. Of several entries with
// the same id, the first is found.
const GlintStore::IAP* GlintStore::GetIAPByID(std::string_view id) const {
  const auto found = std::ranges::find(iaps, id, &IAP::id);
  return found == iaps.end() ? nullptr : &*found;
}

void GlintStore::PurchaseIAP(const std::string& id, std::vector<ItemPack> packs, Event<> on_purchase) {
  GlintAnalytics::Event("IAP Purchase Button Pressed", {"PurchaseID:" + id});
  const IAP* product = GetIAPByID(id);
  if (product == nullptr) return;
  // Stored before the product is requested, so the grant is ready for whoever completes the
  // purchase. It keeps copies of the SKU, packs and event, because it can run long after this
  // call. The price is looked up when it runs, not now.
  iap_reward = [this, id, sku = product->sku, packs = std::move(packs), on_purchase] {
    ItemPack::Purchase(packs, on_purchase);
    GlintAnalytics::Event("IAP Purchased",
                          {"PurchaseID:" + id, "SKU:" + sku, "Price:" + marketItemPrices[id]});
  };
  BuyProductID(id);
}

std::vector<std::string> GlintStore::RequriedLocalizationKeys() const {
  std::vector<std::string> keys;
  const auto add = [&keys](const Stuff& entry) {
    // Each localized entry needs two phrases: the id "boost" gives "item/boost/name" and
    // "item/boost/description".
    if (entry.localized) keys.insert(keys.end(), {entry.NameKey(), entry.DescriptionKey()});
  };
  std::ranges::for_each(items, add);
  std::ranges::for_each(groups, add);
  return keys;
}

void GlintStore::Stuff::Describe(Schema& schema) {
  schema.Field("id", id);
  schema.Field("localized", localized);
  schema.Field("Name", Name);
  schema.Field("Descrition", Descrition);
  schema.Field("instanceID", instanceID);
}

void GlintStore::ItemPack::Describe(Schema& schema) {
  schema.Field("itemID", itemID);
  schema.Field("itemCount", itemCount);
}

void GlintStore::Item::Describe(Schema& schema) {
  // Called by name because `Describe` is not virtual in `Stuff`, and this one hides it.
  Stuff::Describe(schema);
  schema.Field("icon", icon);
  schema.Field("group", group);
  schema.Field("purchaseType", purchaseType);
  schema.Field("iap", iap);
  schema.Field("cost", cost);
  schema.Field("pack", pack);
  schema.Field("onPurchase", onPurchase);
  schema.Field("type", type);
  schema.Field("alwaysAvaliable", alwaysAvaliable);
  schema.Field("avaliableWhen", avaliableWhen);
}

void GlintStore::IAP::Describe(Schema& schema) {
  schema.Field("id", id);
  schema.Field("sku", sku);
}

// `marketItemPrices` and `iap_reward` are left out, as they exist only while the game runs.
void GlintStore::Describe(Schema& schema) {
  schema.Field("onPurchase", onPurchase);
  schema.Field("items", items);
  schema.Field("groups", groups);
  schema.Field("iaps", iaps);
  schema.Field("container", container);
  schema.Field("storeItemContent", storeItemContent);
  schema.Field("storeGroupContent", storeGroupContent);
}

}  // namespace nestwell
