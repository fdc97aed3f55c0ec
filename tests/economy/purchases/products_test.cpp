/*
 * Buys every product through the screen that offers it, and compares the card's amounts, the
 * stocks after payment and the gem report with one table. Rows are matched to Products::All() by
 * position, so a product added, removed or moved there needs the same change in kCases. The
 * fixture empties the stocks, opens the right screen and reads the card for each row. The last
 * test runs deal actions directly, without a payment.
 */
#include "economy/purchases/products.h"

#include "economy/deals/special_deals.h"
#include "economy/deals/special_deals_ui.h"
#include "economy/profile/current_user.h"
#include "economy/store/store.h"
#include "engine/core/actions.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/time/clock.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

/// Gems, of each head-start bomb, gloves, tornadoes, fireworks, and boosters as the quests count them.
using Goods = std::array<int, 6>;

// Goods left out at the end of a row are 0. A deal of 0 means that the product is sold in the
// store or, for the piggy bank, on its own panel.
struct Case {
  std::string kind;
  Goods goods;
  bool reported = true;
  /// Of the deal that offers it, from 1.
  int deal = 0;
};

// The order carries meaning: the first sixteen rows, down to diamondpack, are consumable, and
// everything from noads on is bought once.
const Case kCases[] = {
    {"piggybank", {520}},
    {"100gems", {100}},
    {"325gems", {325}},
    {"550gems", {550}},
    {"1200gems", {1200}},
    {"2500gems", {2500}},
    {"6500gems", {6500}},
    {"14000gems", {14000}},
    {"5200gems", {5200}, false},
    {"11000gems", {11000}, false},
    {"bronzepack", {150, 1}, false},
    {"copperpack", {550, 2}, false},
    {"silverpack", {1200, 4, 4, 4, 0, 8}, false},
    {"goldpack", {2500, 8, 8, 8, 0, 16}, false},
    {"platinumpack", {5200, 12, 12, 12, 0, 24}, false},
    {"diamondpack", {11000, 20, 20, 20, 0, 20}, false},
    {"noads", {}, false},
    {"starterpack", {325}, true, 1},
    {"bestdealpack", {1200, 0, 2, 0, 0, 2}, true, 1},
    {"fubqorta", {500}, true, 2},
    {"gooddeal", {2500, 0, 0, 0, 2, 2}, true, 2},
    {"starterpack50off", {325}, true, 3},
    {"bestdealpack50off", {1200, 0, 2, 0, 0, 2}, true, 3},
    {"awesomedeal", {100, 0, 0, 0, 5, 5}, true, 4},
    {"specialdeal", {6500, 0, 0, 0, 2, 2}, true, 4},
    {"fubqorta25ynx", {500}, true, 5},
    {"gooddeal50off", {2500, 0, 0, 0, 2, 2}, true, 5},
    {"cheapestdeal", {100, 0, 0, 0, 2, 2}, true, 6},
    {"insanedeal", {14000, 0, 0, 0, 10, 10}, true, 6},
    {"awesomedeal50off", {100, 0, 0, 0, 5, 5}, true, 7},
    {"specialdeal50off", {6500, 0, 0, 0, 2, 2}, true, 7},
    {"cheapestdeal50off", {100, 0, 0, 0, 2, 2}, true, 8},
    {"insanedeal50off", {14000, 0, 0, 0, 10, 10}, true, 8},
};

class ProductsTest : public ShopTest {
 protected:
  using G = GameConstants;

  // The three head-start bombs are granted together, so one number stands for them after their
  // counts are found equal.
  static Goods Held() {
    EXPECT_EQ(G::BombBoost2Count, G::BombBoost1Count.Get());
    EXPECT_EQ(G::BombBoost3Count, G::BombBoost1Count.Get());
    return {G::Gems, G::BombBoost1Count, G::glove, G::tornado, G::fireworks, G::purchaseMagicalBoosters};
  }

  // The list holds copies, so the assignment has to reach the saved value behind each of them.
  // NoAdsPurchased is cleared as well, which lets the journey see every purchase set it again.
  static void EmptyPockets() {
    for (const auto& stock : {G::Gems, G::BombBoost1Count, G::BombBoost2Count, G::BombBoost3Count, G::glove,
                              G::tornado, G::fireworks, G::purchaseMagicalBoosters, G::NoAdsPurchased}) {
      stock = 0;
    }
  }

  // All deals are first ended ten days back and the keys that would skip them deleted, so
  // purchases from earlier rows cannot hide the wanted one. It alone is then rearmed and started
  // now. Numbers count from 1, the list from 0.
  static void RunDeal(int number) {
    for (const DealsInfo& deal : SpecialDeals::instance->allDeals) {
      deal.Finish(Clock::Now().AddDays(-10));
      for (const std::string& key : deal.conditionForSkippingThisDeal) Prefs::DeleteKey(key);
    }
    const DealsInfo& running = SpecialDeals::instance->allDeals.at(number - 1);
    running.Rearm();
    running.dealStartTime() = Clock::Now().ToString();
  }

  static void OpenScreenOf(const Case& product) {
    if (product.kind == "piggybank") {
      // The bank pays what it holds, so it is filled with the row's own amount before the panel is
      // drawn.
      G::GemsPiggyBank = product.goods[0];
      UIManager::instance->ShowHidePiggyBank(true);
    } else if (product.deal > 0) {
      RunDeal(product.deal);
      Overlay("SpecialDeal");
    } else {
      Overlay("Store");
      // What the first page shows needs no more steps; the rest lies behind MoreOffers and must be
      // scrolled into view before it can be tapped.
      if (IsShown(product.kind)) return;
      Player::Tap("MoreOffers");
      Player::RunFrames(2);
      Named("SecondPage")->GetInChildren<ScrollView>()->Reveal(*Named(product.kind));
    }
    Player::RunFrames(2);
  }

  /// The amounts on the card that holds the product's button.
  static std::vector<std::string> Advertised(const Case& product) {
    // Commas are dropped so that a card's "1,200" meets the table's 1200.
    std::vector<std::string> texts;
    for (const auto& label : Player::FindVisible(product.kind).at(0)->Parent()->GetAllInChildren<Text>()) {
      texts.push_back(Strings::Replace(label->GetText(), ",", ""));
    }
    return texts;
  }
};

using ProductsJourney = ProductsTest;

TEST_F(ProductsJourney, EachGrantsWhatItsCardShows) {
  Enter();
  AwaitService();
  const auto products = Products::All();
  ASSERT_EQ(products.size(), std::size(kCases));

  for (std::size_t row = 0; row < products.size(); ++row) {
    const Case& product = kCases[row];
    SCOPED_TRACE(product.kind);
    EXPECT_EQ(products[row].id, product.kind + "nestwell");
    EXPECT_EQ(products[row].type == Purchases::ProductType::Consumable, row < 16);

    EmptyPockets();
    OpenScreenOf(product);
    const auto card = Advertised(product);
    EXPECT_THAT(card, testing::Contains(GenericIAPManager::instance->localizedPrices.at(products[row].id)));
    // The sixth number is a count for quests and stands on no card, so the loop stops at five.
    // Gems are written bare and the others with a sign: 1200 and ×4 for the silver pack.
    for (int i = 0; i < 5; ++i) {
      if (product.goods[i] > 0)
        EXPECT_THAT(card, testing::Contains((i ? "×" : "") + std::to_string(product.goods[i])));
    }

    // The journal keeps growing through the rows, so the difference is what belongs to this
    // purchase.
    const int reports = Reports(R"("currency":"gems")");
    // Found before the tap, while the offer's card is still the one in view. Cards without a pile
    // skip the comparison of pictures.
    const auto pile = Player::FindVisible(product.kind).at(0)->Parent()->Find("Pile");
    Player::Tap(product.kind);
    Answer("Pay");
    EXPECT_EQ(Held(), product.goods);
    if (pile)
      EXPECT_EQ(Named("GemsBought/Pile")->Get<Image>()->sprite.Name(), pile->Get<Image>()->sprite.Name());
    // Any purchase also turns the ads off, not just noads.
    EXPECT_EQ(G::NoAdsPurchased, 1);
    EXPECT_EQ(Reports(R"("currency":"gems")") - reports, product.reported ? 1 : 0);
    Player::Tap("Collect");
    Player::RunFrames(2);
    EXPECT_FALSE(Store::instance || SpecialDealsUI::instance || IsShown("PiggyPanel"));
  }
}

TEST_F(ProductsTest, OffersThatAreNotOnSaleShareOnceKeysAndReachTheProfile) {
  Enter();
  Overlay("SpecialDeal");
  EmptyPockets();
  // A fresh profile starts its items at zero, so its totals can be compared with the emptied
  // stocks.
  CurrentUser::SetMain(std::make_shared<CurrentUser>());
  const auto grant = [](const std::string& offer) {
    Actions{{{.target = SpecialDealsUI::instance, .action = "BuyDeal" + offer}}}.Run();
  };

  // The first grant brings 100 gems, 2 fireworks and 2 boosters. The other two add nothing: 1_9
  // counts as bought along with 1_8 and leaves no key of its own.
  for (const char* offer : {"1_8", "1_9", "1_8"}) grant(offer);
  EXPECT_EQ(Held(), (Goods{100, 0, 0, 0, 2, 2}));
  EXPECT_FALSE(Prefs::HasKey("deal1_9"));

  for (const char* offer : {"2_9", "1_10", "2_10"}) grant(offer);
  // Together these three add 18,500 gems to the 100 already held, and the profile's coins follow
  // the same sum.
  EXPECT_EQ(Held(), (Goods{18600, 0, 1, 1, 3, 5}));
  EXPECT_EQ(CurrentUser::main->Item(ItemID::coin), 18600);
  EXPECT_EQ(CurrentUser::main->Item(ItemID::firework), 3);
  EXPECT_EQ(G::HeartForeverPurchased, 1);
}

}  // namespace
}  // namespace nestwell
