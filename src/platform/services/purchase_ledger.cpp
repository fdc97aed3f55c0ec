#include "platform/services/purchase_ledger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace nestwell::TestStore {
namespace {

using Json = nlohmann::json;

std::filesystem::path LedgerPath() { return Platform::DataFolder() / "purchases.json"; }

}  // namespace

Ledger::Ledger() {
  const auto text = Files::Read(LedgerPath());
  if (!text) return;
  try {
    for (const Json& row : Json::parse(*text).get<Json::array_t>()) {
      entries_.push_back({row.at("id"), row.at("product"), row.at("consumable"), row.at("confirmed")});
    }
  } catch (const Json::exception&) {
    Log::Warning("the test store's ledger is damaged, and was moved aside");
    std::error_code ignored;
    std::filesystem::copy_file(LedgerPath(), LedgerPath() += ".damaged", ignored);
    if (const Failure failure = Replace(entries_)) Log::Warning("{}", *failure);
  }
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

bool Ledger::Owns(std::string_view product_id) const {
  return std::ranges::any_of(
      entries_, [&](const Entry& entry) { return !entry.consumable && entry.product == product_id; });
}

Failure Ledger::Add(const Purchases::Transaction& transaction, Purchases::ProductType type) {
  auto entries = entries_;
  entries.push_back({transaction.id, transaction.productId, type == Purchases::ProductType::Consumable});
  return Replace(std::move(entries));
}

Failure Ledger::Confirm(std::string_view transaction_id) {
  auto entries = entries_;
  const auto entry = std::ranges::find(entries, transaction_id, &Entry::id);
  if (entry == entries.end() || entry->confirmed) return std::nullopt;
  entry->confirmed = true;
  if (entry->consumable) entries.erase(entry);
  return Replace(std::move(entries));
}

Failure Ledger::Replace(std::vector<Entry> entries) {
  Json rows = Json::array();
  for (const auto& [id, product, consumable, confirmed] : entries) {
    rows.push_back({{"id", id}, {"product", product}, {"consumable", consumable}, {"confirmed", confirmed}});
  }
  Failure failure = Files::Write(LedgerPath(), rows.dump(1));
  if (!failure) entries_ = std::move(entries);
  return failure;
}

}  // namespace nestwell::TestStore
