#pragma once

#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/services/purchases.h"

namespace nestwell::TestStore {

/// The test store's own record, `purchases.json`, which outlives the game's saves as a store account would.
/// A change that cannot be written is not made, and one made beside another copy of the game keeps its rows.
class Ledger {
 public:
  /// A damaged file is copied aside, beside any earlier copies, before it is written again; the rows that can
  /// be read go on, and only those that cannot are dropped.
  Ledger();

  std::vector<Purchases::Transaction> Pending() const;
  std::vector<Purchases::Transaction> Restorable() const;
  bool Owns(std::string_view product_id) const;

  [[nodiscard]] Failure Add(const Purchases::Transaction& transaction, Purchases::ProductType type);
  /// A consumable is forgotten; a non-consumable becomes restorable.
  [[nodiscard]] Failure Confirm(std::string_view transaction_id);

 private:
  struct Entry {
    std::string id;
    std::string product;
    bool consumable = false;
    bool confirmed = false;
  };

  struct Rows {
    std::vector<Entry> entries;
    /// Whether every row could be read.
    bool whole = true;
    std::size_t found = 0;
  };

  static Rows ReadRows();
  void Refresh();
  std::vector<Purchases::Transaction> Transactions(bool confirmed) const;
  [[nodiscard]] Failure KeepDamaged();
  [[nodiscard]] Failure Replace(std::vector<Entry> entries);

  std::vector<Entry> entries_;
  /// The file as it was found damaged, until a copy of it is kept.
  bool damaged_ = false;
  std::string kept_;
};

}  // namespace nestwell::TestStore
