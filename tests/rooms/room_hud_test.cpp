/*
 * Checks the room's HUD: the price and return of lives, the flying icons, the piggy bank's button
 * and what is offered before the blueprint. State is set in GameConstants, mostly before Enter,
 * and time is moved in two ways: Clock::Advance jumps ahead, while Player::RunSeconds plays the
 * frames in between. Many expected values depend on the sum of both.
 */
#include "economy/lives/energy_manager.h"
#include "engine/scene/scenes.h"
#include "platform/time/clock.h"
#include "support/room_test.h"

namespace nestwell {
namespace {

class RoomHud : public RoomTest {
 protected:
  // Icons stay children of their marker when idle, so only the active ones are in flight.
  static int IconsInFlight(std::string_view marker) {
    return static_cast<int>(
        std::ranges::count_if(Named(marker)->Children(), [](auto icon) { return icon->IsActive(); }));
  }
};

TEST_F(RoomHud, ALifeCostsThreeGemsForEachMinuteItIsEarlyAndPlaysOnceBought) {
  Enter();
  EXPECT_EQ(TextOf("LifeTimer"), "Full");
  for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
  // A life takes 30 minutes, so 9.5 are left. A started minute counts as a whole one: 10 minutes
  // at 3 gems make 30. After 31 more seconds just under 9 are left, which makes 27.
  Clock::Advance(TimeSpan::FromMinutes(20.5));
  GameConstants::Gems = 30;
  Player::Tap("PlayLevel");
  EXPECT_EQ(TextOf("OutOfLives/Title"), "Lives");
  EXPECT_EQ(TextOf("BuyLife/Label"), "30");
  EXPECT_TRUE(IsShown("PriceNote"));
  // Past a whole minute the popup is still there, at the lower price.
  Player::RunSeconds(31);
  EXPECT_TRUE(IsShown("OutOfLives"));
  EXPECT_EQ(TextOf("BuyLife/Label"), "27");
  Player::Tap("BuyLife");
  // 30 gems less the lower price of 27: the player pays what the button shows now, not what it
  // showed when the popup opened.
  EXPECT_EQ(GameConstants::Gems, 3);
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), 1);
  Player::RunUntil("the level", [] { return Scenes::MainName() == "Game"; });
}

TEST_F(RoomHud, ALifeHasOnePriceInTheRoomAndInTheLevelWhichBothSayWhy) {
  Enter();
  for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
  Clock::Advance(TimeSpan::FromMinutes(20.5));
  Player::Tap("PlayLevel");
  EXPECT_EQ(TextOf("BuyLife/Label"), "30");

  // The level works out its own price from the same clock. It is still 30 as long as less than
  // half a minute has passed since the clock was moved.
  Scenes::Load("Game");
  Player::RunUntil("the level's offer", [] { return IsShown("NoLives/BuyLife"); });
  EXPECT_EQ(TextOf("NoLives/BuyLife/Price"), "30");
  EXPECT_TRUE(IsShown("NoLives/PriceNote"));
  GameConstants::Gems = 30;
  Player::Tap("NoLives/BuyLife");
  EXPECT_EQ(GameConstants::Gems, 0);
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), 1);
}

TEST_F(RoomHud, TheOutOfLivesPopupTurnsToPlayWhenTheNextLifeComesAndNeverSellsIt) {
  Enter();
  for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
  // Half a minute is left, so the popup opens with its offer, and the 31 seconds below carry it
  // past the life's return.
  Clock::Advance(TimeSpan::FromMinutes(29.5));
  Player::Tap("PlayLevel");
  EXPECT_TRUE(IsShown("BuyLife"));
  EXPECT_FALSE(IsShown("PlayWithLife"));

  Player::RunSeconds(31);
  EXPECT_EQ(TextOf("LifeCount"), "1");
  EXPECT_TRUE(IsShown("OutOfLives"));
  EXPECT_FALSE(IsShown("BuyLife"));
  EXPECT_FALSE(IsShown("PriceNote"));
  EXPECT_TRUE(IsShown("LifeBack"));
  EXPECT_FALSE(IsShown("OutOfLives/Message"));
  EXPECT_EQ(TextOf("LifeBackMessage"), "A life is back. Time to play!");
  // The button is hidden by now, so the purchase is called directly, as a late tap might do. It
  // must take no gems and add no second life.
  UIManager::instance->BuyLife();
  EXPECT_EQ(GameConstants::Gems, 200);
  EXPECT_EQ(EnergyManager::Instance->MyEnergyCount(), 1);
  Player::RunUntil("the level", [] { return Scenes::MainName() == "Game"; });
}

TEST_F(RoomHud, PastTheLastLevelPlayOnlySaysSo) {
  GameConstants::Level = GameConstants::maxNumberOfMatch3Levels + 1;
  // The calendar and the quest notice are dealt with beforehand, so that neither stands in front
  // of the message.
  SkipCalendar();
  Prefs::SetInt("ShowedQuestUnlock", 1);
  Enter();
  UIManager::instance->StartGame();
  Player::RunSeconds(1);
  EXPECT_TRUE(IsShown("AllLevelsPlayed"));
  EXPECT_TRUE(IsShown("HudBar"));
}

TEST_F(RoomHud, WinningsAreCountedUpWhileTheirCoinsFly) {
  GameConstants::Level = 2;  // back from the very first win
  GameConstants::gamewin = true;
  GameConstants::collectedCoins = 120;
  Enter();
  Player::RunSeconds(1.9);
  // The count starts short of its end by the winnings: 20,000 less 120. Halfway through it stands
  // near 19,940, and the margin of 10 allows for the exact frame.
  EXPECT_EQ(TextOf("Coins/Amount"), "19,880");  // as English writes a count
  EXPECT_EQ(IconsInFlight("ToCoins"), 5);
  Player::RunSeconds(0.6);
  EXPECT_NEAR(Named("Coins/Amount")->Get<Text>()->Count().value_or(0), 19940, 10);
  Player::RunSeconds(0.8);
  EXPECT_EQ(TextOf("Coins/Amount"), "20,000");
  EXPECT_EQ(IconsInFlight("ToCoins"), 0);
  // The flag is cleared once the winnings have been shown, so another visit does not count them
  // again.
  EXPECT_FALSE(GameConstants::gamewin);
}

TEST_F(RoomHud, ABurstIsBoundByItsPoolAndStartsAfreshWhenAskedAgain) {
  GameConstants::Level = 2;
  Enter();
  Rewards::Fly(ERewardType::Memories, 5);
  Rewards::Fly(ERewardType::Heart, 0);
  // The icons stand for the amount only as far as the pool goes: 5 coins send 5, 50 gems send no
  // more than 7, and 0 hearts send none.
  Rewards::Fly(ERewardType::Gems, 50);
  Player::RunSeconds(1.2);
  EXPECT_EQ(IconsInFlight("ToCoins"), 5);
  EXPECT_EQ(IconsInFlight("ToLives"), 0);
  EXPECT_EQ(IconsInFlight("ToGems"), 7);

  // Asked again, the burst drops what is left of the first: 2 icons are in flight, not the earlier
  // 7 or a sum of both.
  Rewards::Fly(ERewardType::Gems, 2);
  Player::RunSeconds(1);
  EXPECT_EQ(IconsInFlight("ToGems"), 2);
  Player::RunSeconds(0.2);
  EXPECT_EQ(IconsInFlight("ToGems"), 0);
}

TEST_F(RoomHud, ThePiggyBanksButtonShowsItsLastValueAndThenCatchesUp) {
  GameConstants::gameWinOnceForPiggy = true;
  GameConstants::NextPiggyBankStartLevel = 1;
  GameConstants::GemsPiggyBank = 750;
  GameConstants::LastButtonGemsPiggyBank = 400;
  Enter();
  EXPECT_EQ(TextOf("PiggyGems"), "400");
  Player::RunSeconds(2.5);
  EXPECT_EQ(TextOf("PiggyGems"), "Full");
  // The bank holds 750, but the button stops at 600 and says "Full"; the capped number is what it
  // remembers for next time.
  EXPECT_EQ(GameConstants::LastButtonGemsPiggyBank, 600);

  EXPECT_TRUE(IsShown("PiggyPanel"));
  Player::Back();
  EXPECT_FALSE(IsShown("PiggyPanel"));
  // One press closes the panel only, and must not go on to ask about leaving the room.
  EXPECT_FALSE(IsShown("LeaveRoom"));
}

TEST_F(RoomHud, BeforeItsBlueprintTheHudOffersNothingElse) {
  GameConstants::TutorialBluePrintComplete = false;
  GameConstants::TutorialStep = 7;
  Enter();
  EXPECT_TRUE(IsShown("BlueprintArrow"));
  EXPECT_FALSE(IsShown("PlayLevel"));
  Player::Tap("OpenBlueprint");
  Player::Tap("CloseBlueprint");  // back to the room, from where it was opened
  Player::RunSeconds(1.5);
  // "Done" belongs to edit-design mode, so its absence shows that closing the blueprint led back
  // to the plain room.
  EXPECT_FALSE(IsShown("Done"));
  EXPECT_TRUE(IsShown("PlayLevel"));
  EXPECT_TRUE(IsShown("CouchTag"));
}

}  // namespace
}  // namespace nestwell
