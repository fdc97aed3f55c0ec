/*
 * Holds the table of offers and turns a purchase into its contents. The deal screen makes an
 * action of every row, and each action ends in Grant, which writes the purchase keys, credits gems
 * and boosters, and then brings the user's profile up to date. The keys are stored preferences
 * that the chain of deals reads by name to decide which offers to hide. MarkOwned writes only the
 * part of them that takes an offer off the shelf.
 */
#include "economy/deals/deal_offers.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/lives/energy_manager.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "match3/kit/item_counter.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

using enum DealOffer::Icon;

// OfferKey cuts off this many characters without looking at them, so every handler in the table
// has to begin with it.
constexpr std::string_view kHandlerPrefix = "BuyDeal";
constexpr int kGemIcons = 5;
// Limits the picture, not the credit: ten fireworks are granted in full but fly as five icons.
constexpr int kMostBoosterIcons = 5;
// The gems leave at 0, so the boosters follow them by this much.
constexpr float kBoosterFlightDelay = 0.5f;

// clang-format off
constexpr DealOffer kOffers[] = {
    // handler      product                      once-key                   term               icon          gems  fireworks, gloves, tornadoes
    {"BuyDeal1_1",  "starterpacknestwell",       "starterpackClick",        "starterPack",     StarterPack,    325,  0, 0, 0, "starterpackBrought"},
    {"BuyDeal2_1",  "bestdealpacknestwell",      "bestdealpackClick",       "bestDeal",        BestDeal,      1200,  0, 2, 0, "bestdealBrought"},
    {"BuyDeal1_2",  "fubqortanestwell",          "fubqOrtaClick",           "fubqOrta",        FubqOrta,       500,  0, 0, 0, "fubqOrtaBrought"},
    {"BuyDeal2_2",  "gooddealnestwell",          "goodDealClick",           "goodDeal",        GoodDeal,      2500,  2, 0, 0, "goodDealBrought"},
    {"BuyDeal1_3",  "starterpack50offnestwell",  "starterpack50offClick",   "starterPack",     StarterPack,    325},
    {"BuyDeal2_3",  "bestdealpack50offnestwell", "bestdealpack50offClick",  "bestDeal",        BestDeal,      1200,  0, 2},
    {"BuyDeal1_4",  "awesomedealnestwell",       "awesomedealClick",        "awesomeDeal",     AwesomeDeal,    100,  5},
    {"BuyDeal2_4",  "specialdealnestwell",       "specialdealClick",        "specialDeal",     SpecialDeal,   6500,  2},
    {"BuyDeal1_5",  "fubqorta25ynxnestwell",     "fubqorta25ynxClick",      "fubqOrta",        FubqOrta,       500},
    {"BuyDeal2_5",  "gooddeal50offnestwell",     "gooddeal50offClick",      "goodDeal",        GoodDeal,      2500,  2},
    {"BuyDeal1_6",  "cheapestdealnestwell",      "cheapestdealClick",       "cheapestDeal",    CheapestDeal,   100,  2},
    {"BuyDeal2_6",  "insanedealnestwell",        "insanedealClick",         "insaneDeal",      InsaneDeal,   14000, 10},
    {"BuyDeal1_7",  "awesomedeal50offnestwell",  "awesomedeal50offClick",   "awesomeDeal",     AwesomeDeal,    100,  5},
    {"BuyDeal2_7",  "specialdeal50offnestwell",  "specialdeal50offClick",   "specialDeal",     SpecialDeal,   6500,  2},
    {"BuyDeal1_8",  "cheapestdeal50offnestwell", "cheapestdeal50offClick",  "cheapestDeal",    CheapestDeal,   100,  2},
    {"BuyDeal2_8",  "insanedeal50offnestwell",   "insanedeal50offClick",    "insaneDeal",      InsaneDeal,   14000, 10},
    {"BuyDeal1_9",  "",                          "cheapestdeal50offClick",  "cheapestDeal",    None,           425},
    {"BuyDeal2_9",  "",                          "fubqorta25ynxClick",      "fubqOrta",        None,         12500,  0, 0, 0, "", false, false},
    {"BuyDeal1_10", "",                          "boostersampling50off",    "boosterSampling", None,             0,  1, 1, 1, "", false, false},
    {"BuyDeal2_10", "",                          "gemsunlimitedheart50off", "gemsAndUnlimitedLivesPack", None, 6000, 0, 0, 0, "", true},
};
// clang-format on

void CreditItems(const DealOffer& offer) {
  constexpr auto kSource = EventsHelper::AllRewardSources::IN_APP;
  // An empty optional means that nothing flies, as for BuyDeal1_10, whose flies is false.
  const auto after = [&offer](float delay) { return offer.flies ? std::optional(delay) : std::nullopt; };
  Rewards::Grant({ERewardType::Gems, offer.gems},
                 {.source = kSource, .flyAfter = after(0), .icons = kGemIcons});

  // Gloves that come without other boosters have never been reported.
  const auto source = offer.fireworks > 0 ? std::optional(kSource) : std::nullopt;
  // Every kind goes through, also with an amount of 0. For such a kind the icon count is 0 too,
  // and the purchase counter stays as it is.
  for (const Reward booster :
       {Reward{ERewardType::Firework, offer.fireworks}, Reward{ERewardType::Glove, offer.gloves},
        Reward{ERewardType::Tornado, offer.tornadoes}}) {
    Rewards::Grant(booster, {.source = source,
                             .flyAfter = after(kBoosterFlightDelay),
                             .icons = std::min(booster.amount, kMostBoosterIcons)});
    // Counts boosters, not purchases: BuyDeal1_10 adds 1 + 1 + 1 = 3.
    GameConstants::purchaseMagicalBoosters += booster.amount;
  }
}

// Has to run after CreditItems, because it passes on the counts in GameConstants as they stand by
// then, not the amounts of the offer. The offer only decides which kinds are sent. With no current
// user it does nothing.
void MirrorIntoProfile(const DealOffer& offer) {
  const auto& user = CurrentUser::main;
  if (!user) return;
  CurrentUser::MirrorGems();
  if (offer.fireworks > 0) user->SetItem(ItemID::firework, GameConstants::fireworks);
  if (offer.gloves > 0) user->SetItem(ItemID::glove, GameConstants::glove);
  if (offer.tornadoes > 0) user->SetItem(ItemID::tornado, GameConstants::tornado);
  ItemCounter::RefreshAll();
}

// The flag is written first and in any case; the energy manager and the button are told only if
// they exist at that moment.
void GiveLivesForGood() {
  GameConstants::HeartForeverPurchased = 1;
  if (EnergyManager::Instance) EnergyManager::Instance->BuyButton();
  if (UIManager::instance) UIManager::instance->goldenLifeButton->SetActive(true);
}

}  // namespace

// The table is static, so references to its rows stay valid for the whole run. The deal screen's
// actions keep such references.
std::span<const DealOffer> DealOffer::All() { return kOffers; }

// An empty id would match BuyDeal1_9, the first row without a product, so it is turned away
// explicitly.
const DealOffer* DealOffer::SoldAs(std::string_view product_id) {
  const auto* offer = std::ranges::find(kOffers, product_id, &DealOffer::productId);
  return product_id.empty() || offer == std::end(kOffers) ? nullptr : offer;
}

// From "BuyDeal1_4" the seven characters of the prefix are dropped, and "1_4" is put behind
// "deal".
std::string DealOffer::OfferKey() const {
  return std::string("deal").append(handler.substr(kHandlerPrefix.size()));
}

// The first two writes come before the test of the once-key, so a repeated delivery renews them
// too. The once-key is written before anything is credited, so a further call cannot credit twice.
// BuyDeal1_8 and BuyDeal1_9 share a once-key: after one of them has been granted, the other
// returns false.
bool DealOffer::Grant() const {
  GameConstants::NoAdsPurchased = 1;
  if (!boughtKey.empty()) Prefs::SetInt(boughtKey, 1);
  if (Prefs::GetInt(onceKey) == 1) return false;

  Prefs::SetInt(onceKey, 1);
  Prefs::SetInt(OfferKey(), 1);
  // Records the loop of the purchase. The deal screen compares it with the current counter: an
  // offer bought at counter 2 counts as bought earlier only from 3 on.
  Prefs::SetInt(OfferKey() + "loopCount", GameConstants::SpecialDealsRepeatCounter);
  CreditItems(*this);
  MirrorIntoProfile(*this);
  if (livesForGood) GiveLivesForGood();
  return true;
}

// The once-key stays untouched, so this does not stand in the way of a later Grant.
void DealOffer::MarkOwned() const {
  Prefs::SetInt(OfferKey(), 1);
  GameConstants::NoAdsPurchased = 1;
}

}  // namespace nestwell
