/*
 * Walks the Event01 room from its dialogue to the purchase of the bed, first one snow coin short,
 * and checks that ordinary coins stay untouched.
 */
#include "rooms/flows/event1_flow.h"
#include "support/room_test.h"

namespace nestwell {
namespace {

using SeasonalRoom = RoomTest;

TEST_F(SeasonalRoom, TheBedTakesOnlySnowCoinsAndCountsAsBoughtOnlyWhenItIs) {
  Launch();
  Decorator::Enter("Event01");
  Player::Tap("KimSays/Next");
  Player::Tap("AaronSays/Next");
  const auto bed = SlotNamed("Bed");

  GameConstants::ChristmasCoins = bed->costToUnlock - 1;
  Decorator::Order("Bed");
  EXPECT_EQ(TextOf("NotEnough/Title"), "Not enough snow coins");
  EXPECT_FALSE(Event1Flow::bedPurchased);

  ++GameConstants::ChristmasCoins;
  // The snow coins now cover the price, so the refusal is not about money: the purchase has to go
  // through BedPurchased and the design bar.
  bed->UnlockThisObject();
  EXPECT_FALSE(bed->isUnlocked()) << "a price tag refuses here";

  Player::Back();
  Player::Tap("BedPurchased");
  Player::Tap("DesignBar/Confirm");
  Player::RunSeconds(1);
  EXPECT_TRUE(Event1Flow::bedPurchased);
  EXPECT_FALSE(IsShown("BedOfferTag"));
  EXPECT_EQ(GameConstants::ChristmasCoins, 0);
  EXPECT_EQ(GameConstants::Coins, kCoins);
}

}  // namespace
}  // namespace nestwell
