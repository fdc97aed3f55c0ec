#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/analytics/events_helper.h"

namespace nestwell {

class Text;

class Sprite;

/// Everything that the player can be given. The numbers are stored in saves and in downloaded tables.
enum class ERewardType {
  None,
  Memories,  ///< coins
  Gems,
  Tornado,
  Glove,
  Firework,
  Heart,
  InfiniteHeart,
  SimpleBomb,
  CrossBomb,
  FireworkBomb,
  Star,
  InfiniteBombBoost1,
  InfiniteBombBoost2,
  InfiniteBombBoost3,
};

/// So many of a kind; of the unlimited kinds, so many minutes.
struct Reward {
  ERewardType type = ERewardType::None;
  int amount = 0;

  /// Stops at the largest int.
  Reward Times(int factor) const;

  void Describe(Schema& schema);
  bool operator==(const Reward&) const = default;
};

/// The one way in which rewards are paid and shown. A screen with a vocabulary of its own maps it onto
/// `ERewardType`, and decides which kinds it honours.
namespace Rewards {

/// What goes with a payment.
struct Extras {
  /// Reports it to analytics, for the kinds that have an analytics name.
  std::optional<EventsHelper::AllRewardSources> source;
  /// Counts it for the kind's earning quest: by the amount, or once for unlimited lives.
  bool quests = false;
  /// Flies its icons after this many seconds, when a room is open.
  std::optional<float> flyAfter;
  /// How many icons; unless given, one for an unlimited kind and otherwise the amount.
  std::optional<int> icons;
};

/// The usual extras of a gift: reported, counted for quests, and flown at once.
Extras GiftFrom(EventsHelper::AllRewardSources source);

/// Adds it to the player's stock, or to the running unlimited period. False, with nothing done, for an amount
/// below 1 and for the kinds that cannot be held: `None`, `Heart`, `Star` and numbers that name no kind.
bool Grant(Reward reward, const Extras& extras = {});

/// Decoration only: flies the icons to their counter, when a room is open.
void Fly(ERewardType type, int icons, float delay = 0);

/// Gems, a booster or a head-start bomb: what is counted in a stock and reported to analytics.
bool IsItem(ERewardType type);
/// Unlimited lives or head-start bombs.
bool IsTimed(ERewardType type);

/// None for `None`.
Sprite Icon(ERewardType type);
/// "gems", "hammer" and the like; empty unless it is an item.
std::string_view AnalyticsName(ERewardType type);

/// "1 hr", "2 hr, 30 min", "5 min" in English, "2 時間 30 分" in Japanese: as the player's language writes it
/// short. A label shows a duration through `ShowAmount`, in the widest form that it holds.
std::string DurationText(int minutes);
/// What the kind is called, in the player's language; empty for coins, lives and stars, which need no name.
std::string Name(ERewardType type);
/// The kind's name as it goes with `count` beside it ("×3" "Line Blasters"); `Name` for a kind that has none.
std::string CountedName(ERewardType type, int count);
/// How many of a thing, as the player's language writes a count beside its icon: "×15". Every screen
/// that counts items shows this one form.
std::string CountText(int count);
/// How an amount that is no duration is written: as a count of items, or as the bare number (gems on a row of
/// icons, a plus before it).
enum class Amount { Counted, Bare };
/// The duration for an unlimited kind; otherwise the amount as asked.
std::string AmountText(Reward reward, Amount shown = Amount::Counted);
/// Writes `AmountText` into the label after `before`, or the duration in the widest form that its box holds.
void ShowAmount(Text& label, Reward reward, Amount shown = Amount::Counted, std::string_view before = "");

}  // namespace Rewards
}  // namespace nestwell
