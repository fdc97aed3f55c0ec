/*
 * Checks that rewards reach the right saved stock and report, that impossible ones change nothing,
 * and that amounts, durations and names are worded as each language needs. The tests call Rewards
 * directly and read the outcome from the saves, the analytics journal or the returned text. Those
 * that change the language set English again at the end.
 */
#include "economy/rewards.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "platform/services/journal.h"
#include "platform/text/localization.h"

namespace nestwell {
namespace {

using enum ERewardType;

const Rewards::Extras kGift = Rewards::GiftFrom(EventsHelper::AllRewardSources::QUEST);

TEST(Rewards, EachItemGoesToItsOwnStockUnderItsOwnName) {
  // The key in the saves and the name in the reports differ for most items: the tornado's stock is
  // reported as shuffle and the glove's as hammer. Neither can be derived from the other.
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
    // Starting from 1 tells adding from overwriting: 1 + 4 = 5.
    Prefs::SetInt(key, 1);
    EXPECT_TRUE(Rewards::Grant({type, 4}, kGift));
    EXPECT_EQ(Prefs::GetInt(key), 5) << key;
    EXPECT_THAT(Journal::Read("analytics").back(), testing::HasSubstr(std::string(name) + R"(","amount":4)"));
  }
}

TEST(Rewards, WhatCannotBeHeldIsRefusedAndCoinsAreNotReported) {
  // The value 99 belongs to no reward type, and a negative amount would take gems away. A refusal
  // writes no key at all, not even a zero.
  for (const Reward reward : {Reward{None, 1}, {Heart, 1}, {Star, 1}, {ERewardType{99}, 1}, {Gems, -5}}) {
    EXPECT_FALSE(Rewards::Grant(reward, kGift));
  }
  EXPECT_THAT(Prefs::Keys(), testing::IsEmpty());
  // Doubling the largest int must stop at that value; wrapping round would give -2. Coins are
  // granted without a line in the journal.
  Rewards::Grant(Reward{Memories, std::numeric_limits<int>::max()}.Times(2), kGift);
  EXPECT_EQ(GameConstants::Coins, std::numeric_limits<int>::max());
  EXPECT_THAT(Journal::Read("analytics"), testing::IsEmpty());
}

TEST(Rewards, DurationsAreWrittenAsEachLanguageWritesThem) {
  // Parts that are zero are left out, so 60 minutes read "1 hr", and hours are not gathered into
  // days: 1440 stays "24 hr".
  const std::tuple<const char*, int, const char*> kTexts[] = {
      {"English", 5, "5 min"},
      {"English", 60, "1 hr"},
      {"English", 90, "1 hr, 30 min"},
      {"English", 125, "2 hr, 5 min"},
      {"English", 1440, "24 hr"},
      {"Japanese", 65, "1時間5分"},
      {"Japanese", 120, "2時間"},
      {"Chinese", 30, "30分钟"},
      {"Korean", 150, "2시간 30분"},
      {"Russian", 90, "1 ч 30 мин"},
      {"Polish", 150, "2 godz. i 30 min"},
      {"Arabic", 120, "2 س"},
      {"German", 45, "45 Min."},
  };
  for (const auto& [language, minutes, text] : kTexts) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    EXPECT_EQ(Rewards::AmountText({InfiniteHeart, minutes}), text) << language << " " << minutes;
  }
  ASSERT_TRUE(Localization::SetLanguage("English"));
}

// The offer card, the popup that pays it, the calendar and the room's reward once wrote "x15", "15x", "X15"
// and "15 X"; each now asks for the same form, and the name beside it agrees with the count.
TEST(Rewards, ACountOfItemsHasOneFormInEachLanguageAndItsNameAgrees) {
  // The amounts are picked for their plural forms: Polish differs for 1, 3 and 5, Russian uses the
  // singular again at 21, and Arabic has a form for two. Thousands are grouped by language too,
  // with a no-break space in Russian and nothing in Polish.
  const std::tuple<const char*, Reward, const char*, const char*> kTexts[] = {
      {"English", {Gems, 15}, "×15", "Gems"},
      {"English", {CrossBomb, 1}, "×1", "Line Blaster"},
      {"Polish", {CrossBomb, 1}, "×1", "Miotacz"},
      {"Polish", {CrossBomb, 3}, "×3", "Miotacze"},
      {"Polish", {CrossBomb, 5}, "×5", "Miotaczy"},
      {"Polish", {Gems, 1200}, "×1200", "Klejnotów"},
      {"Russian", {Glove, 21}, "×21", "Чудо-перчатка"},
      {"Russian", {Gems, 1200}, "×1\u00a0200", "Самоцветов"},
      {"Arabic", {SimpleBomb, 2}, "×2", "قنبلتان"},
      {"Chinese", {Tornado, 15}, "×15", "龙卷风"},
  };
  for (const auto& [language, reward, count, name] : kTexts) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    EXPECT_EQ(Rewards::AmountText(reward), count) << language << " " << reward.amount;
    EXPECT_EQ(Rewards::CountText(reward.amount), count) << language << " " << reward.amount;
    EXPECT_EQ(Rewards::CountedName(reward.type, reward.amount), name) << language << " " << reward.amount;
  }
  ASSERT_TRUE(Localization::SetLanguage("English"));
}

}  // namespace
}  // namespace nestwell
