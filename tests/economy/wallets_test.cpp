/*
 * Runs one table of balances and prices through three purses, so that they keep one rule: a price
 * is taken when the balance covers it, and otherwise nothing moves.
 */
#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "economy/coin_wallet.h"
#include "economy/gem_wallet.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

struct Case {
  int balance;
  int price;
  bool spent;
  int after;
};

// The same for the room's coins, the seasonal room's and gems; a price below 0 would pay the player.
TEST(Wallets, SpendOnlyWhatIsThereAndNeverPayThePlayer) {
  // A balance equal to the price is enough and one less is not; a price of 0 succeeds and changes
  // nothing. Subtracting -300 from 500 would leave 800, so it is refused.
  constexpr Case kCases[] = {{500, 200, true, 300},
                             {200, 200, true, 0},
                             {199, 200, false, 199},
                             {500, 0, true, 500},
                             {500, -300, false, 500}};
  // Lambdas without captures turn into plain function pointers, which gives calls of different
  // shapes one type.
  const std::pair<const Persisted<int>*, bool (*)(int)> kWallets[] = {
      {&GameConstants::Coins, [](int price) { return CoinWallet::Spend(GameConstants::Coins, price); }},
      {&GameConstants::ChristmasCoins,
       [](int price) { return CoinWallet::Spend(GameConstants::ChristmasCoins, price); }},
      {&GameConstants::Gems, [](int price) { return GemWallet::Spend(price); }},
  };
  for (const auto& [balance, spend] : kWallets) {
    for (const Case& c : kCases) {
      // Made anew for each row, so it counts the warnings of that row alone: one for a negative
      // price, none for a price too high.
      const Warnings warnings;
      *balance = c.balance;
      EXPECT_EQ(spend(c.price), c.spent) << balance->Name() << " " << c.price;
      EXPECT_EQ(balance->Get(), c.after) << balance->Name() << " " << c.price;
      EXPECT_EQ(warnings.lines.size(), c.price < 0 ? 1u : 0u) << balance->Name() << " " << c.price;
    }
  }
}

}  // namespace
}  // namespace nestwell
