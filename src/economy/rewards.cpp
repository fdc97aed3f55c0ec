/*
 * Grants rewards and describes them in icons, names and amounts. One table, kKinds, holds what is
 * known of each type, and the functions look their answers up there through KindOf. Grant is the
 * way in: it credits the reward, and only if that succeeds does it log the source, advance a quest
 * and let icons fly, as the Extras ask. The amount of a timed reward is in minutes, that of the
 * others a count.
 */
#include "economy/rewards.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "base/time/internet_time.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/schema.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "liveops/quests/quest_manager.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "platform/text/amounts.h"
#include "platform/text/durations.h"
#include "platform/text/localization.h"
#include "platform/time/date_time.h"
#include "platform/time/lived_clock.h"
#include "rooms/story/ui_particle_handler.h"
#include "rooms/story/ui_story_canvas_handler.h"

namespace nestwell {

Reward Reward::Times(int factor) const {
  using Limits = std::numeric_limits<int>;
  // Multiplied in 64 bits, since the product may not fit an int, and then clamped: 2,000,000,000
  // times 2 gives 2,147,483,647.
  const auto product = std::clamp<std::int64_t>(std::int64_t{amount} * factor, Limits::min(), Limits::max());
  return {type, static_cast<int>(product)};
}

void Reward::Describe(Schema& schema) {
  schema.Field("type", type);
  schema.Field("amount", amount);
}

namespace Rewards {
namespace {

constexpr float kGiftFlightDelay = 0.1f;
/// A grant of unlimited time is of whole minutes, and a day of it reads as 24 hours.
constexpr Durations::Units kGrantedUnits{.largest = Durations::Unit::Hour,
                                         .smallest = Durations::Unit::Minute};

// An unset field switches a feature off: no stock means that Credit has no counter to raise, no
// analytics name that the type is not an item and is not logged, and no quest that Grant advances
// none.
struct Kind {
  ERewardType type = ERewardType::None;
  std::string_view icon;
  const Persisted<int>* stock = nullptr;
  std::string_view analyticsName;
  std::optional<QuestManager::AllQuests> quest;
  /// The term that names the kind wherever it is given on its own.
  std::string_view name;
};

using enum ERewardType;
using enum QuestManager::AllQuests;

// Rows are found by type, so their order is free. Heart and Star have an icon but no stock, and
// Credit has no timer for them, so granting them fails.
constexpr std::array kKinds{
    Kind{Memories, "icons/coin", &GameConstants::Coins},
    Kind{Gems, "icons/gem", &GameConstants::Gems, "gems", EARN_GEMS, "XML/id/coin"},
    Kind{Tornado, "icons/tornado", &GameConstants::tornado, "shuffle", EARN_MAGIC_BOOSTERS, "magicShuffle"},
    Kind{Glove, "icons/glove", &GameConstants::glove, "hammer", EARN_MAGIC_BOOSTERS, "magicHammer"},
    Kind{Firework, "icons/firework", &GameConstants::fireworks, "fireball", EARN_MAGIC_BOOSTERS, "magicBall"},
    Kind{Heart, "icons/heart"},
    Kind{InfiniteHeart, "icons/heart_infinite", nullptr, "", EARN_INFINITE_LIVES, "Rewards/unlimitedLives"},
    Kind{SimpleBomb, "icons/bomb_simple", &GameConstants::BombBoost1Count, "simplebomb",
         EARN_HEADSTART_BOOSTERS, "HeadStart/simple"},
    Kind{CrossBomb, "icons/bomb_cross", &GameConstants::BombBoost2Count, "crossbomb", EARN_HEADSTART_BOOSTERS,
         "HeadStart/cross"},
    Kind{FireworkBomb, "icons/bomb_cake", &GameConstants::BombBoost3Count, "fireballbomb",
         EARN_HEADSTART_BOOSTERS, "HeadStart/cake"},
    Kind{Star, "icons/star"},
    Kind{InfiniteBombBoost1, "icons/bomb_simple_infinite", nullptr, "", EARN_INFINITE_LIVES,
         "HeadStart/simple"},
    Kind{InfiniteBombBoost2, "icons/bomb_cross_infinite", nullptr, "", EARN_INFINITE_LIVES,
         "HeadStart/cross"},
    Kind{InfiniteBombBoost3, "icons/bomb_cake_infinite", nullptr, "", EARN_INFINITE_LIVES, "HeadStart/cake"},
};

Kind KindOf(ERewardType type) {
  const auto* found = std::ranges::find(kKinds, type, &Kind::type);
  // A type without a row gives an empty Kind, so callers can read its fields without checking.
  return found == kKinds.end() ? Kind{} : *found;
}

// Passes the timer an end counted from `now`. False when there is no timer, which makes Credit and
// Grant fail too.
template <class Timer>
bool Extend(const Ref<Timer>& timer, DateTime now, int minutes) {
  if (timer) timer->ActivateInfiniteLife(now.AddMinutes(minutes));
  return static_cast<bool>(timer);
}

bool ExtendBomb(int bomb, int minutes) {
  const auto clock = InternetTime::instance;
  // Without an internet clock nothing is granted. Bomb timers run on that clock, while unlimited
  // lives use LivedClock.
  return clock && Extend(HeadstartTimer::OfBomb(bomb), clock->InternetDateTime, minutes);
}

bool Credit(Reward reward) {
  if (const auto* stock = KindOf(reward.type).stock) {
    *stock += reward.amount;
    // The persisted stock has changed behind the level's interface, which is told to take the new
    // values if it exists.
    if (gui_script::ins) gui_script::ins->TakeOverStocks();
    return true;
  }
  switch (reward.type) {
    case InfiniteHeart: return Extend(EnergyManager::Instance, LivedClock::UtcNow(), reward.amount);
    case InfiniteBombBoost1: return ExtendBomb(1, reward.amount);
    case InfiniteBombBoost2: return ExtendBomb(2, reward.amount);
    case InfiniteBombBoost3: return ExtendBomb(3, reward.amount);
    default: return false;
  }
}

}  // namespace

Extras GiftFrom(EventsHelper::AllRewardSources source) {
  return {.source = source, .quests = true, .flyAfter = kGiftFlightDelay};
}

bool Grant(Reward reward, const Extras& extras) {
  // Crediting comes before everything else, so a reward that cannot be given leaves no log entry,
  // quest progress or flying icons.
  if (reward.amount < 1 || !Credit(reward)) return false;
  if (extras.source && IsItem(reward.type)) {
    EventsHelper::LogResourcesEventSource(AnalyticsName(reward.type), reward.amount, *extras.source);
  }
  // A timed reward counts as one, whatever its length: 90 minutes of InfiniteHeart advance the
  // quest by 1, while 5 Gems advance it by 5. The same count is the number of icons unless the
  // extras set their own.
  const int count = IsTimed(reward.type) ? 1 : reward.amount;
  if (const auto quest = KindOf(reward.type).quest; quest && extras.quests)
    QuestManager::AddProgressForTask(*quest, count);
  if (extras.flyAfter) {
    Fly(reward.type, extras.icons.value_or(count), *extras.flyAfter);
  }
  return true;
}

void Fly(ERewardType type, int icons, float delay) {
  if (const auto canvas = UIStoryCanvasHandler::instance)
    canvas->particleHandler->ShowParticle(type, icons, delay);
}

bool IsItem(ERewardType type) { return !AnalyticsName(type).empty(); }

bool IsTimed(ERewardType type) {
  // The range test relies on the three bomb boosts standing next to each other, in this order, in
  // ERewardType.
  return type == InfiniteHeart || (type >= InfiniteBombBoost1 && type <= InfiniteBombBoost3);
}

Sprite Icon(ERewardType type) { return Sprite::Find(KindOf(type).icon); }

// The view stays valid although KindOf returns a copy, because it points at a string literal of
// the table.
std::string_view AnalyticsName(ERewardType type) { return KindOf(type).analyticsName; }

std::string Name(ERewardType type) {
  const auto term = KindOf(type).name;
  return term.empty() ? std::string{} : Term{std::string{term}}.Translated();
}

std::string DurationText(int minutes) {
  return Durations::Format(TimeSpan::FromMinutes(minutes), Durations::Width::Short,
                           Localization::CurrentLanguage().code, kGrantedUnits);
}

std::string CountedName(ERewardType type, int count) {
  const Term counted{fmt::format("Rewards/counted/{}", AnalyticsName(type))};
  // Without a counted term the plain name is returned, and the count does not appear in it.
  return Localization::HasTerm(counted.key) ? counted.Counted(count) : Name(type);
}

std::string CountText(int count) { return Term{"Rewards/itemCount"}.Counted(count); }

std::string AmountText(Reward reward, Amount shown) {
  // Time comes first: for a timed reward the `shown` choice has no effect.
  if (IsTimed(reward.type)) return DurationText(reward.amount);
  if (shown == Amount::Counted) return CountText(reward.amount);
  return Amounts::Count(reward.amount, Localization::CurrentLanguage().code);
}

void ShowAmount(Text& label, Reward reward, Amount shown, std::string_view before) {
  if (!IsTimed(reward.type)) return label.SetText(std::string(before) + AmountText(reward, shown));
  // A timed amount goes to the label as a duration, with the same units that DurationText uses,
  // and not as finished text.
  label.SetDuration(TimeSpan::FromMinutes(reward.amount), kGrantedUnits, std::string(before) + "XX");
}

}  // namespace Rewards
}  // namespace nestwell
