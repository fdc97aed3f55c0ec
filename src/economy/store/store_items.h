#pragma once

#include <span>
#include <string_view>

namespace nestwell {

/// Something that the gem store sells again and again: an amount of gems, or a pack with boosters besides.
struct StoreItem {
  /// The action of the store screen that grants it.
  std::string_view handler;
  std::string_view productId;
  int gems = 0;
  std::string_view amountText;
  /// Reported to analytics as a source of gems. The others leave the mark "purchasednoads" instead.
  bool reported = false;
  /// From 1, for bronze; 0 for gems alone.
  int pack = 0;
  /// Of each head-start bomb.
  int bombs = 0;
  /// Of gloves, and as many tornadoes.
  int boosters = 0;
  /// What the quests count it as.
  int magicalBoostersBought = 0;

  static std::span<const StoreItem> All();
  /// Null when no item is sold under that id.
  static const StoreItem* SoldAs(std::string_view product_id);

  /// Credits it and ends interstitials.
  void Grant() const;
};

}  // namespace nestwell
