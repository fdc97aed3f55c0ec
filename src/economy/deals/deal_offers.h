#pragma once

#include <span>
#include <string>
#include <string_view>

#include "economy/rewards.h"

namespace nestwell {

/// One of a deal's two offers: what it holds, and the keys that record its purchase.
struct DealOffer {
  /// The picture that its confirmation shows.
  enum class Icon {
    None,
    StarterPack,
    BestDeal,
    FubqOrta,
    GoodDeal,
    AwesomeDeal,
    SpecialDeal,
    CheapestDeal,
    InsaneDeal
  };

  /// The action of the deal screen that grants it.
  std::string_view handler;
  /// Empty for an offer that is not on sale.
  std::string_view productId;
  /// Blocks a second credit. Some offers share one.
  std::string_view onceKey;
  std::string_view term;
  Icon icon = Icon::None;
  int gems = 0;
  int fireworks = 0;
  int gloves = 0;
  int tornadoes = 0;
  /// Set at every delivery, where there is one.
  std::string_view boughtKey;
  bool livesForGood = false;
  /// Whether its icons fly to the counters.
  bool flies = true;

  static std::span<const DealOffer> All();
  /// Null when no offer is sold under that id.
  static const DealOffer* SoldAs(std::string_view product_id);

  /// "deal1_4": what the deals' lists of keys name.
  std::string OfferKey() const;

  /// Credits it, unless that was done before; either way it ends interstitials. True when it was credited.
  bool Grant() const;
  /// For a restored purchase: takes the offer off the shelf and ends interstitials, crediting nothing.
  void MarkOwned() const;
};

}  // namespace nestwell
