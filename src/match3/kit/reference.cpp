/*
 * Works out named numbers from the current profile and compares pairs of them. A table ties each
 * key to a function, and `Reference::Get` runs the one that matches. A `Comparer` resolves its two
 * sides to plain integers and then applies its operator; nothing is cached, so each call reflects
 * the present state.
 */
#include "match3/kit/reference.h"

#include <algorithm>
#include <cmath>

#include "base/time/true_time.h"
#include "economy/kit/advertising.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"

namespace nestwell {
namespace {

struct Entry {
  std::string_view key;
  int (*value)(CurrentUser& user);
};

// Keep the keys in ascending order, because `Keys` returns them in table order. The lambdas
// capture nothing and return exactly `int`, as the function pointer requires, hence the explicit
// return types on the boolean ones. With 7 lives and 5 slots "ExtraLifes" is 2, with 3 lives it is
// 0; 1.2 unlimited hours count as 2.
constexpr Entry kReferences[] = {
    {"ExtraLifes",
     [](CurrentUser& user) { return std::max(user.Item(ItemID::life) - user.Item(ItemID::lifeslot), 0); }},
    {"HasLife", [](CurrentUser& user) -> int { return user.lifeSystem.HasLife(); }},
    {"Ready Rewarded Ad", [](CurrentUser&) { return Advertising::CountOfReadyAds(AdType::Rewarded); }},
    {"TimeIsKnown", [](CurrentUser&) -> int { return TrueTime::IsKnown(); }},
    {"UnlimitedLifesSpan",
     [](CurrentUser& user) { return static_cast<int>(std::ceil(user.lifeSystem.GetUnlimitedHours())); }},
};

}  // namespace

int Reference::Get(std::string_view key) {
  const Entry* entry = std::ranges::find(kReferences, key, &Entry::key);
  // Without a profile every key gives 0, even those whose function does not use one.
  return entry != std::end(kReferences) && CurrentUser::main ? entry->value(*CurrentUser::main) : 0;
}

std::vector<std::string> Reference::Keys() {
  std::vector<std::string> keys;
  for (const Entry& entry : kReferences) keys.emplace_back(entry.key);
  return keys;
}

int Comparer::Value::GetValue() const {
  switch (source) {
    case ComparisonSource::Number: return value;
    case ComparisonSource::Item: return CurrentUser::main ? CurrentUser::main->Item(compareItemID) : 0;
    case ComparisonSource::Reference: return Reference::Get(reference);
  }
  return 0;
}

void Comparer::Value::Describe(Schema& schema) {
  schema.Field("source", source);
  schema.Field("value", value);
  schema.Field("reference", reference);
  schema.Field("compareItemID", compareItemID);
}

// A `Comparer` left at its defaults asks whether 1 is less than 1, and so does not hold.
bool Comparer::Holds(int a, ComparisonOperator comparison, int b) {
  switch (comparison) {
    case ComparisonOperator::Less: return a < b;
    case ComparisonOperator::Greater: return a > b;
    case ComparisonOperator::Equal: return a == b;
    case ComparisonOperator::EqualLess: return a <= b;
    case ComparisonOperator::EqualGreater: return a >= b;
  }
  return false;
}

void Comparer::Describe(Schema& schema) {
  schema.Field("comparionOperator", comparionOperator);
  schema.Field("valueA", valueA);
  schema.Field("valueB", valueB);
}

}  // namespace nestwell
