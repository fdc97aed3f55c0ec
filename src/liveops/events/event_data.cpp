/*
 * Turns the server's JSON into a list of events, putting defaults where the input is bad.
 * ParseEvents walks from the root through numbered events to their numbered steps, and the small
 * readers give null, empty text or zero for what is missing or of another type. Numbers and flags
 * may arrive as JSON values or as text, since both become text before they are converted.
 * AllRewards::Prizes then lists what a step pays.
 */
#include "liveops/events/event_data.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/text/json.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

using Json = nlohmann::json;

constexpr const char* rootName = "Data";
constexpr const char* eventNameID = "EventData";
constexpr const char* eventRewardID = "eventRewards";
constexpr const char* rewardID = "reward";
// The root, Data, an event, its eventRewards and a reward make five nested objects, which fits
// within this.
constexpr int kDeepest = 8;

// Looking up a name in a value that is not an object finds nothing, so lookups can be chained over
// missing parts. The null is static because a reference to it is returned.
const Json& Member(const Json& object, const std::string& name) {
  static const Json kMissing;
  const auto found = object.find(name);
  return found == object.end() ? kMissing : *found;
}

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() || value.is_boolean() ? value.dump() : "";
}

int IntOf(const Json& value) {
  using Limits = std::numeric_limits<int>;
  const double number = Numbers::ParseDouble(TextOf(value)).value_or(0);
  // Casting a double outside the range of int is undefined, so the number is clamped first:
  // 3000000000 reads as 2147483647. Fractions are cut off.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool FlagOf(const Json& value) {
  const std::string text = Strings::ToLower(TextOf(value));
  // Text other than "false" in any case is on, so "False" is off and 0 is on.
  return !text.empty() && text != "false";
}

DateTime DateOf(const Json& value, std::string_view which, int position) {
  if (const auto moment = DateTime::ParseUtc(TextOf(value))) return moment->ToUniversalTime();
  Log::Warning("Invalid {} time {}", which, position);
  return {};
}

/// Reads the members "<prefix>1", "<prefix>2" and so on, as many as the object has members.
template <class Read>
auto ReadNumbered(const Json& object, const char* prefix, Read read) {
  std::vector<decltype(read(object, 0))> items;
  const int count = object.is_object() ? static_cast<int>(object.size()) : 0;
  items.reserve(count);
  // Gaps are not closed: an object with just "reward1" and "reward3" gives two items, the second
  // read from the missing "reward2", and "reward3" is not reached.
  for (int i = 0; i < count; ++i) items.push_back(read(Member(object, prefix + std::to_string(i + 1)), i));
  return items;
}

AllRewards ReadStep(const Json& step, int /*position*/) {
  return {.rewardAtLevel = IntOf(Member(step, "atLevel")),
          .rewardGems = IntOf(Member(step, "Gems")),
          .rewardCoins = IntOf(Member(step, "Coins")),
          .rewardBoosterGloves = IntOf(Member(step, "Gloves")),
          .rewardBoosterHammer = IntOf(Member(step, "Hammer")),
          .rewardBoosterFirework = IntOf(Member(step, "Firework")),
          .rewardLives = IntOf(Member(step, "Lives")),
          .is2XLivesEvent = FlagOf(Member(step, "is2xEvent")),
          .unlimitedLivesTime = IntOf(Member(step, "UnlimitedLivesTime"))};
}

EventData ReadEvent(const Json& event, int position) {
  return {.eventName = TextOf(Member(event, "eventName")),
          .minRequiredLevel = IntOf(Member(event, "minLevelRequired")),
          .status = FlagOf(Member(event, "status")),
          .startDateTime = DateOf(Member(event, "startDate"), "Start", position),
          .endDateTime = DateOf(Member(event, "endDate"), "End", position),
          .eventRewards = ReadNumbered(Member(event, eventRewardID), rewardID, ReadStep)};
}

}  // namespace

std::vector<EventPrize> AllRewards::Prizes() const {
  using enum RewardKind;
  // The data gives hours but a prize counts minutes: 2 becomes 120.
  const Reward lives = Reward{.amount = unlimitedLivesTime}.Times(EventPrize::kMinutesPerHour);
  std::vector<EventPrize> prizes{{COINS, rewardCoins},
                                 {GEMS, rewardGems},
                                 {GLOVES, rewardBoosterGloves},
                                 {HAMMER, rewardBoosterHammer},
                                 {FIREWORK, rewardBoosterFirework},
                                 {UNLIMITEDLIVESFORTIME, lives.amount}};
  std::erase_if(prizes, [](const EventPrize& prize) { return prize.amount < 1; });
  return prizes;
}

std::vector<EventData> ParseEvents(std::string_view json) {
  const Json root = JsonText::ParseOrDiscard(json, {.depth = kDeepest});
  if (root.is_discarded()) Log::Warning("the list of events is not JSON");
  return ReadNumbered(Member(root, rootName), eventNameID, ReadEvent);
}

}  // namespace nestwell
