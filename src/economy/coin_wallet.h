#pragma once

#include "platform/saves/persisted.h"

/// The one way in which coins are spent: the room's coins, or the seasonal room's own. It looks at the price
/// and the balance before it writes anything, so a caller takes nothing else from the player until it says
/// yes.
namespace nestwell::CoinWallet {

/// Takes the price from the balance. False, changing nothing, with too few or with a price below 0, which no
/// room's data may set (that one with a warning).
[[nodiscard]] bool Spend(const Persisted<int>& balance, int price);

}  // namespace nestwell::CoinWallet
