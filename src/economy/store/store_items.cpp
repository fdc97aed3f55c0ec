/*
 * Holds the table of what the gem store sells and credits a purchase from it. `All` gives the
 * whole table, `SoldAs` finds the row for a product id, and `Grant` pays out a row: gems first,
 * then a pack's bombs and boosters, then the end of ads. Player stocks live in `GameConstants`,
 * and are copied to the current user's profile after they have changed.
 */
#include "economy/store/store_items.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "economy/rewards.h"

namespace nestwell {
namespace {

// clang-format off
constexpr StoreItem kItems[] = {
    // handler          product                  gems   shown     reported pack bombs boosters counted
    {"Buy100Gems",      "100gemsnestwell",        100, "100",    true},
    {"Buy325Gems",      "325gemsnestwell",        325, "325",    true},
    {"Buy500Gems",      "550gemsnestwell",        550, "550",    true},
    {"Buy1200Gems",     "1200gemsnestwell",      1200, "1200",   true},
    {"Buy2500Gems",     "2500gemsnestwell",      2500, "2500",   true},
    {"Buy6500Gems",     "6500gemsnestwell",      6500, "6500",   true},
    {"Buy14000Gems",    "14000gemsnestwell",    14000, "14000",  true},
    {"Buy5200Gems",     "5200gemsnestwell",      5200, "5,200"},
    {"Buy11000Gems",    "11000gemsnestwell",    11000, "11,000"},
    {"BuyBronzePack",   "bronzepacknestwell",     150, "150",    false,    1,   1},
    {"BuyCopperPack",   "copperpacknestwell",     550, "550",    false,    2,   2},
    {"BuySilverPack",   "silverpacknestwell",    1200, "1,200",  false,    3,   4,    4,       8},
    {"BuyGoldPack",     "goldpacknestwell",      2500, "2,500",  false,    4,   8,    8,       16},
    {"BuyPlatinumPack", "platinumpacknestwell",  5200, "5,200",  false,    5,   12,   12,      24},
    {"BuyDiamondPack",  "diamondpacknestwell",  11000, "11,000", false,    6,   20,   20,      20},
};
// clang-format on

void GrantPackItems(const StoreItem& item) {
  using enum ERewardType;
  // The amount is given for each kind: silver brings 4 of each of three bombs and 4 of each of two
  // boosters, 20 things in all. Bronze has 0 boosters, which `Rewards::Grant` turns down without
  // effect.
  for (const auto bomb : {SimpleBomb, CrossBomb, FireworkBomb}) Rewards::Grant({bomb, item.bombs});
  for (const auto booster : {Glove, Tornado}) Rewards::Grant({booster, item.boosters});
  GameConstants::purchaseMagicalBoosters += item.magicalBoostersBought;
  GameConstants::buy3HeadstartBoostersAtOnce = true;

  // Copies whole stocks, not the amounts added, so it has to follow the grants above. Without a
  // current user, only the local stocks change.
  if (const auto& user = CurrentUser::main) {
    user->SetItem(ItemID::tornado, GameConstants::tornado);
    user->SetItem(ItemID::glove, GameConstants::glove);
    user->SetItem(ItemID::firework, GameConstants::fireworks);
  }
}

}  // namespace

std::span<const StoreItem> StoreItem::All() { return kItems; }

const StoreItem* StoreItem::SoldAs(std::string_view product_id) {
  // The id must match exactly. The result points into the static table, so callers may keep it and
  // must not free it.
  const auto* item = std::ranges::find(kItems, product_id, &StoreItem::productId);
  return item == std::end(kItems) ? nullptr : item;
}

void StoreItem::Grant() const {
  // Without a source `Rewards::Grant` reports nothing to analytics. Quests are not counted through
  // it for any item, as `quests` stays false.
  const auto source = reported ? std::optional(EventsHelper::AllRewardSources::IN_APP) : std::nullopt;
  Rewards::Grant({ERewardType::Gems, gems}, {.source = source});
  // Has to follow the grant, so that the mirrored number includes the new gems.
  CurrentUser::MirrorGems();
  if (pack > 0) GrantPackItems(*this);
  // Set by every item, even the smallest pile of gems; the saved mark below is left only by the
  // unreported ones.
  GameConstants::NoAdsPurchased = 1;
  if (!reported) Prefs::SetInt("purchasednoads", 1);
}

}  // namespace nestwell
