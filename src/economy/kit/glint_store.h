#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/saves/item_id.h"
#include "engine/core/actions.h"
#include "engine/graphics/sprite.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "match3/kit/localized.h"
#include "match3/kit/reference.h"

namespace nestwell {

class Layout;

/// The match-3 kit's own store, laid out from a catalogue in the scene. It sells packs of profile items for
/// gems or for an ad. Its real-money path is not connected, and such items are left out; the game's is
/// `Store`.
class GlintStore : public MonoBehaviourAssistant<GlintStore>, public ILocalized {
 public:
  /// What groups and items share. Two are the same entry when their `instanceID` is.
  struct Stuff {
    std::string id;
    bool localized = false;
    std::string Name;
    std::string Descrition;
    int instanceID = 0;

    bool operator==(const Stuff& other) const { return instanceID == other.instanceID; }
    std::string ToString() const { return id.empty() ? "-" : id; }
    std::string NameKey() const { return "item/" + id + "/name"; }
    std::string DescriptionKey() const { return "item/" + id + "/description"; }
    /// The phrases when it is localized, otherwise its own texts.
    std::string ShownName() const;
    std::string ShownDescription() const;

    void Describe(Schema& schema);
  };

  struct Group : Stuff {
    static Group New();
    /// A new entry, with "-clone" after its id.
    Group Clone() const;
  };

  struct ItemPack {
    ItemID itemID = ItemID::coin;
    int itemCount = 0;

    /// Adds the packs to the profile and saves it.
    static void Purchase(const std::vector<ItemPack>& packs, const Event<>& on_purchase);
    /// The same for so many gems; nothing for a negative cost or too few.
    static void Purchase(const std::vector<ItemPack>& packs, const Event<>& on_purchase, int cost);

    void Describe(Schema& schema);
  };

  struct Item : Stuff {
    enum class PurchaseType { IAP, RewardedVideo, SoftCurrency };

    Sprite icon;
    Group group;
    PurchaseType purchaseType = PurchaseType::SoftCurrency;
    std::string iap;
    int cost = 1;
    std::vector<ItemPack> pack;
    Event<> onPurchase;
    ItemID type = ItemID::coin;
    bool alwaysAvaliable = true;
    Comparer avaliableWhen;

    static Item New(Group group);
    Item Clone() const;

    void Describe(Schema& schema);
  };

  struct IAP {
    std::string id;
    std::string sku;

    void Describe(Schema& schema);
  };

  Event<> onPurchase;
  std::vector<Item> items;
  /// In the order shown.
  std::vector<Group> groups;
  std::vector<IAP> iaps;
  std::map<std::string, std::string> marketItemPrices;
  /// The grant of the last real-money purchase that was asked for.
  std::function<void()> iap_reward = [] {};
  Ref<Layout> container;
  /// The names of the views' originals.
  std::string storeItemContent, storeGroupContent;

  /// Null when there is none.
  const IAP* GetIAPByID(std::string_view id) const;
  void PurchaseIAP(const std::string& id, std::vector<ItemPack> packs, Event<> on_purchase);
  std::vector<std::string> RequriedLocalizationKeys() const override;

  // Where the kit would reach a purchase service. This build gives it none.
  void InitializePurchasing() {}
  void UpdatePrices() {}
  void BuyProductID(std::string_view /*id*/) {}

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

}  // namespace nestwell
