#pragma once

#include <string_view>
#include <vector>

#include "platform/services/purchases.h"

/// Everything that is sold for real money: the piggy bank, the rows of `StoreItem`, the end of ads, and the
/// rows of `DealOffer` that are on sale.
namespace nestwell::Products {

constexpr std::string_view kPiggyBank = "piggybanknestwell";
constexpr std::string_view kNoAds = "noadsnestwell";

/// In the order they are registered. With `all_consumable`, even deals can be bought again.
std::vector<Purchases::Product> All(bool all_consumable = false);

}  // namespace nestwell::Products
