#pragma once

/// The one way in which gems are spent.
namespace nestwell::GemWallet {

/// Takes the price, reports it to analytics and counts it for quests. False, changing nothing, with too few
/// or with a price below 0 (that one with a warning).
[[nodiscard]] bool Spend(int price);

}  // namespace nestwell::GemWallet
