/*
 * Carries the steps the live-ops tests share: relaunching at a chosen moment, waiting for nodes by
 * name, and turning the player's goods and the rewards drawn on screen into the same map of kinds
 * and amounts. Since compares a map from Holdings, taken before an action, with the state after
 * it, so that the result can be set against what ShownIn read.
 */
#include "liveops/liveops_test.h"

#include <cmath>
#include <regex>

#include "economy/lives/energy_manager.h"
#include "engine/core/names.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/quests/quest_manager.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "platform/product.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

using enum ERewardType;

template <class Timer>
int MinutesLeft(const Ref<Timer>& timer) {
  if (!timer->InfiniteLifeActive()) return 0;
  int seconds = 0;
  // Each part multiplies what came before by 60, so "1:30:00" goes 1, 90, 5400 seconds and gives
  // 90 minutes.
  for (const std::string& part : Strings::Split(timer->DifferenceTime(), ':'))
    seconds = seconds * 60 + std::stoi(part);
  // Rounding hides the few seconds that pass between a gift and the check: 5398 seconds still
  // count as 90 minutes.
  return static_cast<int>(std::lround(seconds / 60.0));
}

ERewardType TypeOf(const Sprite& icon) {
  if (icon.Name().starts_with("icons/gems_")) return Gems;
  for (const ERewardType type : EnumValues<ERewardType>()) {
    if (Rewards::Icon(type) == icon) return type;
  }
  return None;
}

/// "×3", "45 min" or "1 hr, 30 min".
int AmountOf(const std::string& text) {
  // "1 hr, 30 min" gives 1 * 60 + 30 = 90; the lookahead keeps an h that merely starts another
  // word from counting as hours.
  static const std::regex kNumber(R"((\d+) ?((?:h|hr|hours?)(?![a-z]))?)");
  int amount = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), kNumber), end; match != end; ++match) {
    amount += std::stoi((*match)[1]) * ((*match)[2].matched ? 60 : 1);
  }
  return amount;
}

}  // namespace

void LiveOpsTest::SetUp() {
  RoomTest::SetUp();
  GameConstants::Level = 22;
  GameConstants::NewGameLaunchCounter = 2;
  QuestManager::ShowedQuestUnlock = true;
  Prefs::SetInt("rated" + std::string(Product::Version()), 1);
}

void LiveOpsTest::TearDown() {
  if (HasFailure()) ADD_FAILURE() << "On the screen: " << Strings::Join(Player::VisibleTexts(), " | ");
  RoomTest::TearDown();
}

void LiveOpsTest::ComeBackAt(DateTime utc) {
  // The clock is set while the game is down, so the new launch starts at the new time and no
  // running timer sees the jump.
  Engine::ShutDown();
  Clock::Set(utc);
  if (skipsCalendar) SkipCalendar();
  Enter();
}

DateTime LiveOpsTest::Utc(int day_of_january, int hour, int minute, int second) {
  return DateTime(2027, 1, 1, hour, minute, second, DateTimeKind::Utc).AddDays(day_of_january - 1);
}

void LiveOpsTest::AwaitQuietRoom() {
  Player::RunUntil("a quiet room",
                   [] { return ReturnUsersGift::returningUsersGiftDone && IsShown("HudBar"); });
}

void LiveOpsTest::Await(std::string_view name) {
  Player::RunUntil(name, [name] { return IsShown(name); });
}

void LiveOpsTest::WatchAd(std::string_view button) {
  Player::Tap(button);
  Await("SkipAd");
  Player::RunSeconds(5);
}

void LiveOpsTest::ClaimCalendarDay() {
  Player::Tap("OnGiftButtonClicked");
  Player::Tap("ClaimDay");
}

LiveOpsTest::Goods LiveOpsTest::Holdings() {
  return {{Gems, GameConstants::Gems},
          {Tornado, GameConstants::tornado},
          {Glove, GameConstants::glove},
          {Firework, GameConstants::fireworks},
          {SimpleBomb, GameConstants::BombBoost1Count},
          {CrossBomb, GameConstants::BombBoost2Count},
          {FireworkBomb, GameConstants::BombBoost3Count},
          {InfiniteHeart, MinutesLeft(EnergyManager::Instance)},
          {InfiniteBombBoost1, MinutesLeft(HeadstartTimer::OfBomb(1))},
          {InfiniteBombBoost2, MinutesLeft(HeadstartTimer::OfBomb(2))},
          {InfiniteBombBoost3, MinutesLeft(HeadstartTimer::OfBomb(3))}};
}

LiveOpsTest::Goods LiveOpsTest::ShownIn(std::string_view node) {
  Goods shown;
  Named(node)->Walk(Include::ActiveOnly, [&shown](Node& each) {
    if (each.name != "Icon") return;
    // The amount is read from the text under the icon's parent, so an Icon and its amount must
    // share one; repeated kinds add up.
    const auto label = each.Parent()->GetInChildren<Text>();
    shown[TypeOf(each.Get<Image>()->sprite)] += AmountOf(label->GetText());
  });
  std::erase_if(shown, [](const auto& each) { return each.first == None; });
  return shown;
}

LiveOpsTest::Goods LiveOpsTest::GainsFrom(std::string_view button) {
  // Waiting comes before the snapshot, so goods that arrive during the wait are not counted as
  // gains of the tap.
  Player::RunUntil(button, [button] { return Player::CanTap(button); });
  const Goods before = Holdings();
  Player::Tap(button);
  Player::RunFrames();
  return Since(before);
}

LiveOpsTest::Goods LiveOpsTest::Since(const Goods& before) {
  Goods changes;
  for (const auto& [type, amount] : Holdings()) {
    // A kind missing from before makes at throw, so before must come from Holdings, which lists
    // its kinds even at zero.
    const int change = amount - before.at(type);
    // Timers run on between the two readings, so 45 minutes becoming 44 is no change, while spent
    // gems stay in as a negative amount.
    const bool only_ran_down = Rewards::IsTimed(type) && change < 0;
    if (change != 0 && !only_ran_down) changes[type] = change;
  }
  return changes;
}

}  // namespace nestwell
