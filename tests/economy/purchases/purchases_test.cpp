/*
 * Puts purchases through refusals, lost connections, sudden stops, failing saves and damaged
 * files. SellingScreens taps its way through three screens that sell; Purchasing runs the purchase
 * manager alone, on a data folder that survives Restart. What the second group guards is that a
 * payment is credited once and not lost: a transaction stays pending in the ledger until its grant
 * is saved and confirmed, and the next start settles those still pending.
 */
#include <csignal>

#include <sys/resource.h>

#include "app/app.h"
#include "economy/deals/special_deals.h"
#include "economy/store/store.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/services/purchase_ledger.h"
#include "platform/services/test_store.h"
#include "platform/temporary_folder.h"
#include "platform/text/localization.h"
#include "platform/time/clock.h"
#include "support/shop_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// An empty scene stands for the piggy bank, whose panel is opened through UIManager and not loaded
// as a scene.
struct Seller {
  std::string scene;
  std::string button;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Seller; failures
// then name the button instead of dumping bytes.
void PrintTo(const Seller& seller, std::ostream* out) { *out << seller.button; }

class SellingScreens : public ShopTest, public testing::WithParamInterface<Seller> {
 protected:
  static void Open() {
    Enter();
    Player::RunSeconds(0.5);
    // 400 is the least the bank sells for, and the first deal must be running for its screen to
    // have something to offer.
    GameConstants::GemsPiggyBank = 400;
    SpecialDeals::instance->allDeals[0].dealStartTime() = Clock::Now().ToString();
    GetParam().scene.empty() ? UIManager::instance->ShowHidePiggyBank(true) : Overlay(GetParam().scene);
  }
};

TEST_P(SellingScreens, StayUsableWhateverGoesWrong) {
  Open();
  const std::string& buy = GetParam().button;
  for (const char* answer : {"Cancel", "Decline"}) {
    Player::Tap(buy);
    Answer(answer);
  }

  Player::Tap(buy);
  // The sheet needs these frames to open; Back would otherwise reach the screen below it.
  Player::RunFrames(2);
  Player::Back();  // cancels the sheet, and no more
  Player::Tap(buy);
  // The connection goes while the sheet is open, so this payment fails. The next tap, made
  // offline, brings the notice instead of a sheet.
  Device::SetOnline(false);
  Answer("Pay");

  Player::Tap(buy);
  Player::Tap("StoreClosed/Okay");
  // 200 gems is what a new game starts with: none of the failed attempts gave or took anything.
  EXPECT_EQ(GameConstants::Gems, 200);
  EXPECT_EQ(GameConstants::NoAdsPurchased, 0);

  Device::SetOnline(true);
  Player::Tap(buy);
  Player::Tap("TestStore/Pay");
  Player::RunFrames(2);
  Player::Back();  // refused while the payment is on its way
  Player::Tap("Collect");
  // The three products bring different amounts, so the check asks for more than before and not for
  // a sum.
  EXPECT_GT(GameConstants::Gems, 200);
}

TEST_P(SellingScreens, SayThatTheShopIsClosedUntilTheServiceStarts) {
  Configure(R"({"purchases": {"available": false}})");
  Open();
  Player::Tap(GetParam().button);
  Player::Tap("StoreClosed/Okay");
  // With no service there is no price to show, and the button falls back to a plain word.
  EXPECT_EQ(TextOf(GetParam().button + "/Label"), "Buy");

  Configure(R"({"purchases": {"available": true}})");
  Scenes::Unload("Store");
  Overlay("Store");
  AwaitService();
  EXPECT_EQ(TextOf("100gems/Label"), "$1.99");

  // Prices and titles as the player's language writes them, once it changes too.
  Localization::SetLanguage("French");
  Scenes::Unload("Store");
  Overlay("Store");
  // French puts a no-break space before the currency and a narrow one between thousands; an
  // ordinary space here would not match.
  EXPECT_EQ(TextOf("100gems/Label"), "1,99\u00a0$US");
  Player::Tap("1200gems");
  Player::RunFrames(1);
  EXPECT_EQ(TextOf("TestStore/Product"), "1\u202f200 gemmes");
  EXPECT_EQ(TextOf("TestStore/Price"), "14,99\u00a0$US");
  // A title that is still a term's key, or still holds a brace, was never translated or never had
  // its number filled in.
  for (const auto& product : GenericIAPManager::instance->controller->Products()) {
    EXPECT_FALSE(Localization::HasTerm(product.title) || Strings::Contains(product.title, "{"))
        << product.title;
  }
  Localization::SetLanguage("English");
}

// The suite has no prefix and each case is named after its button, which must therefore be unique
// and a valid test name.
INSTANTIATE_TEST_SUITE_P(, SellingScreens,
                         testing::Values(Seller{"Store", "325gems"}, Seller{"SpecialDeal", "starterpack"},
                                         Seller{"", "piggybank"}),
                         [](const auto& each) { return each.param.button; });

/// The purchase manager alone, on saves that outlast a restart.
class Purchasing : public ShopTest {
 protected:
  // Stops the game and starts it again on the same folder, so what was not written to disk is
  // gone. A failed assertion leaves this function alone and not the test that called it.
  void Restart() {
    App::Stop();
    ASSERT_EQ(App::Start({.platform = {.dataFolder = folder_.Path(), .virtualClock = true}}), std::nullopt);
    LoadScene("<purchase-manager/>");
    AwaitService();
  }

  std::filesystem::path LedgerFile() const { return folder_.Path() / "purchases.json"; }

  TemporaryFolder folder_;
};

TEST_F(Purchasing, AKillOnAnyFrameLosesNothingAndRepeatsNothing) {
  Restart();
  // Each round stops the game one frame later than the last, so that the stop falls between
  // different steps of payment, grant and confirmation. Round 0 never pays and must gain nothing;
  // from round 1 on the gain is exactly 100, where 0 would be a loss and 200 a repeat.
  for (int frames = 0; frames < 36; ++frames) {
    const int before = GameConstants::Gems;
    GenericIAPManager::instance->OnPurchaseClicked("100gemsnestwell");
    if (frames > 0) TestStore::CloseCheckout(TestStore::Answer::Pay);
    Player::RunFrames(frames);
    Restart();
    ASSERT_EQ(GameConstants::Gems - before, frames > 0 ? 100 : 0) << frames;
    ASSERT_THAT(TestStore::Ledger().Pending(), testing::IsEmpty());
  }
}

TEST_F(Purchasing, AGrantWhoseConfirmationWasLostIsNotRepeated) {
  Restart();
  GenericIAPManager::instance->OnPurchaseClicked("goldpacknestwell");
  TestStore::CloseCheckout(TestStore::Answer::Pay);
  // Taken after the payment and before any frame runs, so the purchase stands in this copy as paid
  // but not confirmed.
  const std::string unconfirmed = Files::Read(LedgerFile()).value();
  Player::RunSeconds(1);

  // Putting the old copy back makes a granted purchase look unsettled. The saves must recognise
  // it: 200 + 2500 = 2700 gems, where a second grant would make 5200.
  ASSERT_EQ(Files::Write(LedgerFile(), unconfirmed), std::nullopt);
  Restart();
  EXPECT_EQ(GameConstants::Gems, 2700);
  EXPECT_THAT(TestStore::Ledger().Pending(), testing::IsEmpty());
}

TEST_F(Purchasing, WhatIsPaidForArrivesWithItsScreenClosed) {
  Restart();
  GameConstants::GemsPiggyBank = 650;
  for (const char* id : {"silverpacknestwell", "piggybanknestwell", "gooddealnestwell"}) {
    BuyUnseen(id, "Decline");
    BuyUnseen(id, "PayAndQuit");
  }
  // The payments went through but the game has not heard of them yet, so the balance is untouched
  // until the restart.
  EXPECT_EQ(GameConstants::Gems, 200);
  Restart();
  // The bank held 650 and pays its limit of 600. In all, 200 + 1200 + 600 + 2500 = 4500.
  EXPECT_EQ(GameConstants::Gems, 200 + 1200 + 600 + 2500);
  EXPECT_EQ(GameConstants::fireworks, 5);
  EXPECT_EQ(Prefs::GetInt("deal2_2"), 1);
}

TEST_F(Purchasing, RestoringRecallsOnlyWhatTheSavesLackAndCreditsNothing) {
  Restart();
  BuyUnseen("awesomedealnestwell");
  BuyUnseen("100gemsnestwell");
  // The third purchase finds the deal already owned and adds nothing: 200 + 100 + 100 = 400.
  BuyUnseen("awesomedealnestwell", "AlreadyOwned");
  EXPECT_EQ(GameConstants::Gems, 400);

  // With the other saves in place, a single missing key is not taken for a lost profile and stays
  // missing.
  Prefs::DeleteKey("deal1_4");
  Restart();
  EXPECT_FALSE(Prefs::HasKey("deal1_4"));

  // Now everything is gone. The restart brings back the deal's key and the freedom from ads, but
  // not the gems, which are at their starting 200.
  Prefs::DeleteAll();
  // Purchases count for quests from this level, so the flag checked at the end would show a
  // restored product being taken for a new one.
  GameConstants::Level = 20;
  Restart();
  EXPECT_EQ(Prefs::GetInt("deal1_4"), 1);
  EXPECT_EQ(GameConstants::NoAdsPurchased, 1);
  EXPECT_EQ(GameConstants::Gems, 200);
  EXPECT_FALSE(GameConstants::inappDoneForQuest);
}

TEST_F(Purchasing, CountsForQuestsFromLevelTwentyAndIgnoresUnknownProducts) {
  Restart();
  GameConstants::Level = 19;
  BuyUnseen("100gemsnestwell");
  GameConstants::Level = 20;
  // A product the game does not know is answered as complete, yet it grants nothing and does not
  // count for the quest, even at level 20.
  EXPECT_EQ(GenericIAPManager::instance->ProcessPurchase({"7", "nothingnestwell"}),
            Purchases::ProcessingResult::Complete);
  EXPECT_FALSE(GameConstants::inappDoneForQuest);
  BuyUnseen("100gemsnestwell");
  EXPECT_TRUE(GameConstants::inappDoneForQuest);
  EXPECT_EQ(GameConstants::Gems, 400);
}

TEST_F(Purchasing, APurchaseAfterTheDataFolderWasDeletedIsKept) {
  Restart();
  BuyUnseen("100gemsnestwell");
  const Warnings warnings;
  // The folder vanishes while the game runs. Both purchases must still be there after the restart,
  // 200 + 100 + 100, with one warning for the loss and one for the rewriting.
  std::filesystem::remove_all(folder_.Path());
  BuyUnseen("100gemsnestwell");
  Restart();
  EXPECT_EQ(GameConstants::Gems, 400);
  EXPECT_THAT(TestStore::Ledger().Pending(), testing::IsEmpty());
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("data folder"), HasSubstr("the saves are written anew")));
}

TEST_F(Purchasing, APurchasePaidWhileTheSavesFailWaitsInTheLedgerForTheNextStart) {
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Writing past the size limit raises this signal, which by default ends the process. Ignored, it
  // leaves the write to fail with an error that the game can handle. The hard limit is kept, as an
  // ordinary process could not raise it again.
  std::signal(SIGXFSZ, SIG_IGN);
  // Room for the ledger's small file, and none for the pages of the saves.
  const rlimit nearly_full{1024, room.rlim_max};
  const std::pair<std::string, std::function<void()>> troubles[] = {
      {"a nearly full disk", [&] { setrlimit(RLIMIT_FSIZE, &nearly_full); }},
      {"the save's lock taken", [&] { std::filesystem::remove(folder_.Path() / "prefs.db.lock"); }},
  };
  const Warnings warnings;
  for (const auto& [trouble, make] : troubles) {
    Restart();
    const int before = GameConstants::Gems;
    make();
    BuyUnseen("100gemsnestwell");
    // The player has the gems at once, but the grant could not be saved, so the purchase must stay
    // pending.
    EXPECT_EQ(GameConstants::Gems, before + 100) << trouble;
    EXPECT_EQ(TestStore::Ledger().Pending().size(), 1u) << trouble;
    // The limit is lifted before the restart so that the saves can be written. The unsaved 100 are
    // lost with the old run and granted again from the ledger, which leaves before + 100 and not
    // 200.
    setrlimit(RLIMIT_FSIZE, &room);
    Restart();
    EXPECT_EQ(GameConstants::Gems, before + 100) << trouble;
    EXPECT_THAT(TestStore::Ledger().Pending(), testing::IsEmpty()) << trouble;
  }
}

TEST_F(Purchasing, TwoCopiesOfTheGameKeepEachOthersRowsInTheLedger) {
  Restart();
  // Both work on the same file in turns. One that wrote back just the rows it knew would drop the
  // other's: a and c must remain after b is confirmed by the second.
  TestStore::Ledger first;
  TestStore::Ledger second;
  using enum Purchases::ProductType;
  ASSERT_EQ(first.Add({"a", "100gemsnestwell"}, Consumable), std::nullopt);
  ASSERT_EQ(second.Add({"b", "325gemsnestwell"}, Consumable), std::nullopt);
  ASSERT_EQ(first.Add({"c", "noadsnestwell"}, NonConsumable), std::nullopt);
  ASSERT_EQ(second.Confirm("b"), std::nullopt);
  EXPECT_THAT(TestStore::Ledger().Pending(),
              ElementsAre(Field(&Purchases::Transaction::id, "a"), Field(&Purchases::Transaction::id, "c")));
}

TEST_F(Purchasing, ADamagedLedgerKeepsItsSoundRowsAndEveryDamagedCopy) {
  // The first row cannot be read, the second is sound and the third names a product the game does
  // not know. The second alone pays, 200 + 100 = 300, while the third stays pending.
  const std::string first = R"([{"id": 3},
    {"id": "a", "product": "100gemsnestwell", "consumable": true, "confirmed": false},
    {"id": "b", "product": "oldpacknestwell", "consumable": true, "confirmed": false}])";
  ASSERT_EQ(Files::Write(LedgerFile(), first), std::nullopt);
  const Warnings warnings;
  Restart();
  EXPECT_EQ(GameConstants::Gems, 300);
  EXPECT_THAT(TestStore::Ledger().Pending(), ElementsAre(Field(&Purchases::Transaction::id, "b")));

  // This text breaks off, so no row can be saved from it; the ledger still has to accept the
  // purchase that follows.
  ASSERT_EQ(Files::Write(LedgerFile(), "[{"), std::nullopt);
  Restart();
  BuyUnseen("100gemsnestwell");
  EXPECT_EQ(GameConstants::Gems, 400);
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("1 of its 3 rows cannot be read"),
                                          HasSubstr("oldpacknestwell"), HasSubstr("it cannot be read")));
  // The suffix is added to a temporary path, since LedgerFile returns a new one on each call. The
  // second damaged copy gets a number and does not replace the first.
  EXPECT_EQ(Files::Read(LedgerFile() += ".damaged"), first);
  EXPECT_EQ(Files::Read(LedgerFile() += ".damaged-2"), "[{");
}

}  // namespace
}  // namespace nestwell
