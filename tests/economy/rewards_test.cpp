#include "economy/rewards.h"

#include <limits>

#include <gmock/gmock.h>

#include "platform/services/journal.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

using enum ERewardType;

const Rewards::Extras kGift = Rewards::GiftFrom(EventsHelper::AllRewardSources::QUEST);

TEST(Rewards, EachItemGoesToItsOwnStockUnderItsOwnName) {
  const std::tuple<ERewardType, const char*, const char*> kItems[] = {
      {Gems, "Gems", "gems"},
      {Tornado, "tornado", "shuffle"},
      {Glove, "glove", "hammer"},
      {Firework, "fireworks", "fireball"},
      {SimpleBomb, "BombBoost1Count", "simplebomb"},
      {CrossBomb, "BombBoost2Count", "crossbomb"},
      {FireworkBomb, "BombBoost3Count", "fireballbomb"},
  };
  for (const auto& [type, key, name] : kItems) {
    Prefs::SetInt(key, 1);
    EXPECT_TRUE(Rewards::Grant({type, 4}, kGift));
    EXPECT_EQ(Prefs::GetInt(key), 5) << key;
    EXPECT_THAT(Journal::Read("analytics").back(), testing::HasSubstr(std::string(name) + R"(","amount":4)"));
  }
}

TEST(Rewards, WhatCannotBeHeldIsRefusedAndCoinsAreNotReported) {
  for (const Reward reward : {Reward{None, 1}, {Heart, 1}, {Star, 1}, {ERewardType{99}, 1}, {Gems, -5}}) {
    EXPECT_FALSE(Rewards::Grant(reward, kGift));
  }
  EXPECT_THAT(Prefs::Keys(), testing::IsEmpty());
  Rewards::Grant(Reward{Memories, std::numeric_limits<int>::max()}.Times(2), kGift);
  EXPECT_EQ(GameConstants::Coins, std::numeric_limits<int>::max());
  EXPECT_THAT(Journal::Read("analytics"), testing::IsEmpty());
}

TEST(Rewards, DurationsReadAsHoursAndMinutes) {
  const std::pair<int, const char*> kTexts[] = {{5, "05 minutes"},
                                                {60, "1 hour"},
                                                {90, "1 hour 30 minutes"},
                                                {125, "2 hours 05 minutes"},
                                                {1440, "24 hours"}};
  for (const auto& [minutes, text] : kTexts)
    EXPECT_EQ(Rewards::AmountText({InfiniteHeart, minutes}, "X"), text);
}

}  // namespace
}  // namespace nestwell
