/*
 * Takes a price out of a stored balance, which can reach 0 but is not overdrawn.
 */
#include "economy/coin_wallet.h"

#include "platform/log.h"

namespace nestwell {

bool CoinWallet::Spend(const Persisted<int>& balance, int price) {
  if (price < 0) {
    Log::Warning("Refusing a price of {} {}", price, balance.Name());
    return false;
  }
  if (balance < price) return false;
  balance -= price;
  return true;
}

}  // namespace nestwell
