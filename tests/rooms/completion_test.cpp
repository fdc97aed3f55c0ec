/*
 * Plays the end of a room and the gifts that come with furniture, and checks that each reward is
 * paid once, or twice over after an ad. The room tests put their own rewards into the GameManager
 * once the room is entered, and the gift tests replace the handler's list. Claims then go through
 * taps or direct UIManager calls, and the balances in GameConstants show what was paid.
 */
#include "engine/scene/scenes.h"
#include "rooms/rewards/furniture_reward_ui.h"
#include "support/room_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

class Completion : public RoomTest {
 protected:
  /// Enters a room that was completed on an earlier visit, and goes as far as its claim button.
  static void ReachTheReward(Reward first, Reward second) {
    // Both keys must be set before Enter, so that the room comes up as completed with its reward
    // still to be claimed.
    Prefs::SetInt("Story1complete", 1);
    Prefs::SetInt("Story1available", 1);
    Enter();
    const auto room = GameManager::instance;
    // The amounts are set after Enter, when the GameManager exists, and before the thanks are
    // tapped away, so the claim screen is filled from them.
    std::tie(room->rewardType, room->rewardAmount) = std::tie(first.type, first.amount);
    std::tie(room->rewardType2, room->rewardAmount2) = std::tie(second.type, second.amount);
    Player::Tap("Thanks/Continue");
    Player::Tap("Thanks/Continue");
    Player::RunSeconds(0.5);
  }
};

TEST_F(Completion, AClaimPaysOnceEvenIfItsAdEndsAfterwards) {
  ReachTheReward({ERewardType::Gems, 50}, {ERewardType::Glove, 2});
  Player::Tap("ClaimRoomReward");
  // This imitates an ad that ends after the claim. The second call must pay nothing: gems go from
  // 200 to 250, not to 300 or more, and the ad's flag is used up so that it cannot double a later
  // reward.
  GameConstants::WatchedAdOnLevelEnd = 1;
  UIManager::instance->ClaimReward();

  EXPECT_EQ(GameConstants::Gems, 250);
  EXPECT_EQ(GameConstants::glove, 5);
  EXPECT_EQ(GameConstants::WatchedAdOnLevelEnd, 0);
  EXPECT_TRUE(GameConstants::IsStoryCompleted("Story1"));
  EXPECT_FALSE(GameManager::instance->RewardAvailable());
  EXPECT_EQ(Reports("ROOM_COMPLETE"), 2);
  EXPECT_EQ(Reports("room1_complete"), 1);
}

TEST_F(Completion, AnAdDoublesBothRewards) {
  ReachTheReward({ERewardType::InfiniteHeart, 45}, {ERewardType::Tornado, 2});
  EXPECT_EQ(TextOf("First/Amount"), "45 minutes");
  // The flag set before the claim is what doubles it: 45 minutes become 90, and 2 tornadoes become
  // 4, which takes the stock from 3 to 7.
  GameConstants::WatchedAdOnLevelEnd = 1;
  UIManager::instance->ClaimReward();
  Player::RunFrames();

  EXPECT_EQ(TextOf("First/Amount"), "1 hr, 30 min");  // the short form, where the long one would not fit
  EXPECT_EQ(TextOf("Second/Amount"), "×4");
  EXPECT_EQ(GameConstants::tornado, 7);
  // The timer is already running, so it may have dropped from 1h 30m to 1h 29m by now.
  EXPECT_THAT(TextOf("LifeTimer"), testing::ContainsRegex("1h (29|30)m"));
  EXPECT_EQ(Prefs::GetInt("2x_rewardclaimroom1"), 1);
}

TEST_F(Completion, CoinsAreNoRoomRewardAndALoneRewardIsCentred) {
  ReachTheReward({ERewardType::Gems, 50}, {ERewardType::Memories, 900});
  EXPECT_FALSE(IsShown("Second"));
  EXPECT_FALSE(IsShown("And"));
  // With the second reward and the "and" hidden, the first moves to the middle of the pair instead
  // of staying at its side.
  EXPECT_EQ(Named("RewardPair/First")->LocalPosition().x, 0);
  Player::Tap("ClaimRoomReward");
  EXPECT_EQ(GameConstants::Coins, kCoins);
}

TEST_F(Completion, APairOfNothingLeavesTheClaimAndItsAdForLater) {
  ReachTheReward({ERewardType::None, 0}, {ERewardType::None, 0});
  // This has to exist before the claim, as it collects the warnings that come while it lives.
  const Warnings warnings;
  GameConstants::WatchedAdOnLevelEnd = 1;
  UIManager::instance->ClaimReward();
  // A claim that pays nothing must not use up the ad or mark the room as rewarded, or the player
  // would lose both.
  EXPECT_EQ(GameConstants::WatchedAdOnLevelEnd, 1);
  EXPECT_FALSE(GameManager::instance->Rewarded());
  EXPECT_TRUE(GameManager::instance->RewardAvailable());
  EXPECT_FALSE(GameConstants::IsStoryCompleted("Story1"));
  EXPECT_EQ(Prefs::GetInt("rewardclaimroom1"), 0);
  EXPECT_EQ(warnings.lines.size(), 1u);
  Player::RunSeconds(3);
  EXPECT_TRUE(Scenes::IsLoaded("RateApp") || Scenes::MainName() == "Menu");  // a way on
}

class Gifts : public RoomTest {
 protected:
  using Kind = FurnitureRewardHandler::AllFurnitureRewards;

  static void EnterWithGifts(std::vector<RewardInfo> gifts) {
    Enter();
    // The list is replaced only after this wait, so that the table's arrival does not overwrite
    // the test's gifts.
    Player::RunSeconds(0.5);  // the table's download
    FurnitureRewardHandler::instance->allRewardsList = std::move(gifts);
  }
};

TEST_F(Gifts, AGiftComesBeforeTheDesignBarAndAnAdDoublesIt) {
  EnterWithGifts({{"story1_couch", Kind::Gems, 20}});
  Decorator::Order("Couch");
  EXPECT_FALSE(IsShown("DesignBar"));
  // Called directly, as if an ad had just ended: 20 gems become 40, which takes the balance from
  // 200 to 240.
  UIManager::instance->furnitureRewardUI->OnAdSuccess();
  EXPECT_EQ(TextOf("Prize/Amount"), "×40");
  Player::Tap("ClaimGift");
  Player::Tap("DesignBar/Confirm");
  Player::RunSeconds(3);

  EXPECT_EQ(GameConstants::Gems, 240);
  EXPECT_FALSE(IsShown("FurnitureGift"));
  EXPECT_EQ(Reports("buy_name_bonus_story1_couch_room1"), 1);
}

TEST_F(Gifts, ASecondGiftFirstPaysOneThatWasNeverClaimed) {
  EnterWithGifts({{"story1_couch", Kind::Glove, 2}});
  // An unclaimed gift is kept as two plain numbers, its kind and its amount. Buying the couch must
  // pay these 20 gems as well as its own 2 gloves, rather than overwrite them.
  GameConstants::FurnitureRewardUnclaimed = static_cast<int>(Kind::Gems);
  GameConstants::FurnitureRewardUnclaimedValue = 20;
  Decorator::Buy("Couch");
  Player::RunSeconds(3);

  EXPECT_EQ(GameConstants::Gems, 220);
  EXPECT_EQ(GameConstants::glove, 5);
  EXPECT_FALSE(IsShown("FurnitureGift"));
}

TEST_F(Gifts, AnUnclaimedGiftWaitsBehindTheRoomsReward) {
  // Both a gift and the room's reward are now due, and only the room's thanks may show.
  GameConstants::FurnitureRewardUnclaimed = static_cast<int>(Kind::Gems);
  Prefs::SetInt("Story1complete", 1);
  Prefs::SetInt("Story1available", 1);
  Enter();
  Player::RunSeconds(3);
  EXPECT_TRUE(IsShown("Thanks"));
  EXPECT_FALSE(IsShown("FurnitureGift"));
}

}  // namespace
}  // namespace nestwell
