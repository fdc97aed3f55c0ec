#pragma once

#include <string_view>

#include "base/saves/item_id.h"

namespace nestwell {

/// A booster that gems can buy during a level.
struct BoosterOffer {
  /// Of its page in the popup, from 1.
  int number;
  ItemID item;
  int price;
  std::string_view headerTerm;
  std::string_view descriptionTerm;
  std::string_view analyticsSource;
  std::string_view particle;

  /// Null for what is not on offer.
  static const BoosterOffer* Numbered(int number);
  static const BoosterOffer* For(ItemID item);
};

/// Swaps the gems for one of the item, saved together, and reports it. False, changing nothing, with too few.
bool BuyBoosterWithGems(ItemID item, int price);

}  // namespace nestwell
