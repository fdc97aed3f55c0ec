#pragma once

#include "base/saves/item_id.h"
#include "engine/core/component.h"

namespace nestwell {

/// Writes the stock of one item into the label on its node.
class ItemCounter : public Component {
 public:
  /// Raised after any stock has changed. Other widgets listen too.
  static inline Signal<> refresh;

  ItemID itemID = ItemID::coin;

  static void RefreshAll() { refresh.Emit(); }
  void Refresh();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace nestwell
