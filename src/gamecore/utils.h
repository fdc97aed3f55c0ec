/*
 * These helpers run over whole collections and return their results by value, so apart from Set
 * and GetAndAdd, which write to the map they are given, the input stays as it was. Maps are
 * handled as lists of pairs: Where and ToList yield a vector, and ToDictionary turns it back into
 * a map. RemoveAll and the map form of Unsort are built that way. GetMax and GetMin both go
 * through GetBest and differ in the starting bar and the comparison. Random picks draw from the
 * engine's generator unless the caller hands over another.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "gamecore/maths/urandom.h"
#include "gamecore/ordered_map.h"

// Picks, shuffles and searches over collections. Whatever has nothing to give gives the default value.
namespace nestwell::inline Quorvin::inline GameCore::Utils {

template <class Items>
using ItemOf = typename Items::value_type;

// `type_identity_t` keeps the key and value out of template deduction, so K and V come from the
// map alone and an argument of another type, such as a string literal for a string key, is
// converted.
template <class K, class V>
void Set(OrderedMap<K, V>& map, const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
  map.Set(key, std::move(value));
}

template <class K, class V>
V Get(const OrderedMap<K, V>& map, const std::type_identity_t<K>& key) {
  return map.Get(key);
}

// The reference leads into the map, so the caller can change the value in place, which the copy
// from Get does not allow.
template <class K, class V>
V& GetAndAdd(OrderedMap<K, V>& map, const std::type_identity_t<K>& key) {
  return map[key];
}

template <class Pairs>
auto ToDictionary(const Pairs& pairs) {
  OrderedMap<typename ItemOf<Pairs>::first_type, typename ItemOf<Pairs>::second_type> map;
  for (const auto& [key, value] : pairs) map.Set(key, value);
  return map;
}

template <class Items>
std::vector<ItemOf<Items>> ToList(const Items& items) {
  return {items.begin(), items.end()};
}

/// The items that pass the test, in order.
template <class Items, class Test>
std::vector<ItemOf<Items>> Where(const Items& items, Test test) {
  std::vector<ItemOf<Items>> passed;
  std::copy_if(items.begin(), items.end(), std::back_inserter(passed), test);
  return passed;
}

/// A new map without the pairs that pass the test.
template <class K, class V, class Test>
OrderedMap<K, V> RemoveAll(const OrderedMap<K, V>& map, Test test) {
  // Where keeps what passes, so the test is inverted to keep the rest.
  return ToDictionary(Where(map, std::not_fn(test)));
}

template <class Items, class Test>
int Count(const Items& items, Test test) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), test));
}

// The constraint separates the two forms: a callable that accepts an item lands here, a plain item
// in the overload below, which compares with ==.
template <class Items, std::predicate<const ItemOf<Items>&> Test>
bool Contains(const Items& items, Test test) {
  return std::any_of(items.begin(), items.end(), test);
}

template <class Items>
bool Contains(const Items& items, const ItemOf<Items>& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

template <class Items, class Action>
void ForEach(const Items& items, Action action) {
  for (const auto& item : items) action(item);
}

/// The first item whose key beats all before it, and `bar`.
template <class Items, class KeyOf, class Key, class Beats>
ItemOf<Items> GetBest(const Items& items, KeyOf key_of, Key bar, Beats beats) {
  // This stays the answer when the collection is empty or no key beats the bar, so the item type
  // needs a default constructor.
  ItemOf<Items> best{};
  for (const auto& item : items) {
    const Key key = key_of(item);
    if (!beats(key, bar)) continue;
    bar = key;
    best = item;
  }
  return best;
}

template <class Items, class KeyOf, class Key = std::invoke_result_t<KeyOf, const ItemOf<Items>&>>
ItemOf<Items> GetMax(const Items& items, KeyOf key_of) {
  return GetBest(items, key_of, static_cast<Key>(std::numeric_limits<int>::min()), std::greater<>());
}

template <class Items, class KeyOf, class Key = std::invoke_result_t<KeyOf, const ItemOf<Items>&>>
ItemOf<Items> GetMin(const Items& items, KeyOf key_of) {
  // With keys 4, 2, 2 the bar drops to 4, then to 2; the last 2 does not beat it, so the second
  // item is returned.
  return GetBest(items, key_of, std::numeric_limits<Key>::max(), std::less<>());
}

template <class Items>
ItemOf<Items> GetRandom(const Items& items, Random& random = Random::Game()) {
  // Must come before the draw, because an empty collection has no item to dereference.
  if (items.empty()) return {};
  return *std::next(items.begin(), random.Range(0, static_cast<int>(items.size())));
}

template <class Items>
ItemOf<Items> GetRandom(const Items& items, URandom& random, URandom::Key key = {}) {
  return random.ValueRange(key, items);
}

/// Up to `count` different items, in the collection's order.
template <class Items>
std::vector<ItemOf<Items>> GetRandom(const Items& items, int count) {
  std::vector<ItemOf<Items>> chosen;
  int unseen = static_cast<int>(items.size());
  for (const auto& item : items) {
    // The chance is the number still wanted over the number still unseen. For 2 out of 3 items,
    // the first is taken on a draw of 0 or 1 out of 0 to 2; if it is, each of the others is left
    // with an even chance. A count at or above the size takes everything, and zero or less takes
    // nothing.
    if (Random::Game().Range(0, unseen--) < count - std::ssize(chosen)) chosen.push_back(item);
  }
  return chosen;
}

/// Shuffles in one cycle, so no item of two or more keeps its place. Without a generator, the engine's is
/// used.
template <class Items>
std::vector<ItemOf<Items>> Unsort(const Items& items, URandom* random = nullptr) {
  auto shuffled = ToList(items);
  // The size becomes an int before the subtraction, so an empty list starts at -1 and skips the
  // loop.
  for (int i = static_cast<int>(shuffled.size()) - 1; i > 0; --i) {
    // The partner must lie below i, or an item could stay in place. The two generators treat the
    // upper bound differently, hence i - 1 for one and i for the other. With three items, the last
    // swaps with index 0 or 1, then index 1 swaps with index 0.
    std::swap(shuffled[i], shuffled[random ? random->Range(0, i - 1) : Random::Game().Range(0, i)]);
  }
  return shuffled;
}

template <class K, class V>
OrderedMap<K, V> Unsort(const OrderedMap<K, V>& map, URandom* random = nullptr) {
  return ToDictionary(Unsort(ToList(map), random));
}

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
