/*
 * Keeps the test store's purchases in memory and in a JSON file. A change takes one path: Refresh
 * takes in the file's rows, the change is made on a copy of entries_, and Replace writes that copy
 * and adopts it only if the write succeeded. A purchase starts unconfirmed; confirming it removes
 * a consumable and marks a non-consumable. While damaged_ is set, Refresh does not read the file,
 * and Replace must first set a copy of it aside.
 */
#include "platform/services/purchase_ledger.h"

#include <algorithm>
#include <concepts>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text/json.h"

namespace nestwell::TestStore {
namespace {

using Json = nlohmann::json;

std::filesystem::path LedgerPath() { return Platform::DataFolder() / "purchases.json"; }

// None for a field that is absent or of another type, so that a bad row is noticed without an
// exception.
template <class T>
std::optional<T> FieldOf(const Json& row, const char* name) {
  const auto field = row.find(name);
  if (field == row.end()) return std::nullopt;
  if constexpr (std::same_as<T, bool>) {
    if (!field->is_boolean()) return std::nullopt;
  } else {
    if (!field->is_string()) return std::nullopt;
  }
  return field->get<T>();
}

}  // namespace

Ledger::Rows Ledger::ReadRows() {
  Rows read;
  const auto text = Files::Read(LedgerPath());
  // No text, as before the first purchase, gives zero rows that still count as whole, so no damage
  // is reported.
  if (!text) return read;
  const Json rows = JsonText::ParseOrDiscard(*text);
  read.whole = rows.is_array();
  read.found = rows.is_array() ? rows.size() : 0;
  for (const Json& row : rows.is_array() ? rows : Json::array()) {
    const auto id = row.is_object() ? FieldOf<std::string>(row, "id") : std::nullopt;
    const auto product = row.is_object() ? FieldOf<std::string>(row, "product") : std::nullopt;
    const auto consumable = row.is_object() ? FieldOf<bool>(row, "consumable") : std::nullopt;
    const auto confirmed = row.is_object() ? FieldOf<bool>(row, "confirmed") : std::nullopt;
    if (id && product && consumable && confirmed) {
      read.entries.push_back({*id, *product, *consumable, *confirmed});
    } else {
      // One bad row marks the file as damaged, yet the sound rows around it are still collected.
      read.whole = false;
    }
  }
  return read;
}

Ledger::Ledger() {
  Rows rows = ReadRows();
  entries_ = std::move(rows.entries);
  if (rows.whole) return;
  damaged_ = true;
  // With 3 rows in the file and 2 of them read, this says that 1 of its 3 rows cannot be read. A
  // text that is not an array leaves found at 0.
  const std::string trouble = rows.found > 0 ? fmt::format("{} of its {} rows cannot be read",
                                                           rows.found - entries_.size(), rows.found)
                                             : std::string("it cannot be read");
  // If the copy cannot be made, damaged_ stays set and the next change tries again.
  if (const Failure failure = Replace(entries_)) {
    Log::Warning("the test store's ledger is damaged: {}; {}", trouble, *failure);
  } else {
    Log::Warning(
        "the test store's ledger is damaged: {}; it is kept as {}, and goes on with the {} rows that can",
        trouble, kept_, entries_.size());
  }
}

/// Another copy of the game on the same folder, as one whose saves were taken from it, may have changed the
/// file since: its rows are taken in before a change, so that neither copy's paid purchase is written away.
void Ledger::Refresh() {
  if (damaged_) return;
  Rows rows = ReadRows();
  // A file that has gone bad since the last reading is not taken in; the rows in memory stand.
  if (rows.whole) entries_ = std::move(rows.entries);
}

std::vector<Purchases::Transaction> Ledger::Pending() const { return Transactions(false); }

std::vector<Purchases::Transaction> Ledger::Restorable() const { return Transactions(true); }

std::vector<Purchases::Transaction> Ledger::Transactions(bool confirmed) const {
  std::vector<Purchases::Transaction> found;
  for (const Entry& entry : entries_) {
    if (entry.confirmed == confirmed) found.push_back({entry.id, entry.product, confirmed});
  }
  return found;
}

// A non-consumable that is paid for but not yet confirmed counts as owned too.
bool Ledger::Owns(std::string_view product_id) const {
  return std::ranges::any_of(
      entries_, [&](const Entry& entry) { return !entry.consumable && entry.product == product_id; });
}

Failure Ledger::Add(const Purchases::Transaction& transaction, Purchases::ProductType type) {
  Refresh();
  auto entries = entries_;
  entries.push_back({transaction.id, transaction.productId, type == Purchases::ProductType::Consumable});
  return Replace(std::move(entries));
}

Failure Ledger::Confirm(std::string_view transaction_id) {
  Refresh();
  auto entries = entries_;
  const auto entry = std::ranges::find(entries, transaction_id, &Entry::id);
  // An unknown id or a repeated confirmation is no failure, and nothing is written.
  if (entry == entries.end() || entry->confirmed) return std::nullopt;
  entry->confirmed = true;
  if (entry->consumable) entries.erase(entry);
  return Replace(std::move(entries));
}

/// Copies, rather than moves, so that the file holds every sound row until the new one replaces it.
Failure Ledger::KeepDamaged() {
  if (!damaged_) return std::nullopt;
  const std::string kept = Files::UnusedName(LedgerPath().string() + ".damaged");
  std::error_code error;
  std::filesystem::copy_file(LedgerPath(), kept, error);
  if (error)
    return fmt::format("cannot keep the damaged test store's ledger as {}: {}", kept, error.message());
  kept_ = kept;
  damaged_ = false;
  return std::nullopt;
}

Failure Ledger::Replace(std::vector<Entry> entries) {
  // Must come before the write, which would destroy the rows that could not be read.
  if (Failure failure = KeepDamaged()) return failure;
  Json rows = Json::array();
  for (const auto& [id, product, consumable, confirmed] : entries) {
    rows.push_back({{"id", id}, {"product", product}, {"consumable", consumable}, {"confirmed", confirmed}});
  }
  Failure failure = Files::Write(LedgerPath(), rows.dump(1));
  if (!failure) entries_ = std::move(entries);
  return failure;
}

}  // namespace nestwell::TestStore
