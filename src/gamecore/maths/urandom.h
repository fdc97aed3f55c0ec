#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "gamecore/maths/ranges.h"

namespace nestwell {
class Random;
}

namespace nestwell::inline Quorvin::inline GameCore {

/// A linear congruential generator. A draw without a key takes the next value of the sequence; a draw with a
/// key depends on the seed and the key alone, and leaves the sequence where it was.
class URandom {
 public:
  using Key = std::optional<std::string_view>;

  template <class T>
  struct Event {
    T info;
    float probability = 0;
  };

  struct Case {
    std::vector<Event<std::function<void()>>> events;
  };

  static constexpr std::int64_t m = 4294967296;
  static constexpr std::int64_t c = 1013904223;
  static constexpr std::int64_t a = 1664525;

  std::int64_t seed;
  std::int64_t last;

  /// Seeded from `genericRandom`.
  URandom();
  explicit URandom(std::int64_t first) : seed(first), last(first) {}
  URandom(std::int64_t first, std::int64_t latest) : seed(first), last(latest) {}

  /// The engine's game stream, so that one seed fixes a whole run.
  static Random& genericRandom();
  static URandom& main();
  static URandom& staticMain();

  static std::int64_t GetCode(std::string_view key);
  std::int64_t Evaluate(std::int64_t current, Key key = {});
  std::int64_t Seed(Key key = {}) { return Evaluate(last, key); }
  URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }

  /// From 0 to 1.
  float Value(Key key = {});
  bool Chance(float probability, Key key = {}) { return Value(key) < probability; }
  int Sign(Key key = {}) { return Value(key) > 0.5f ? 1 : -1; }

  /// Both bounds can come out, in either order.
  int Range(int min, int max, Key key = {});
  float Range(float min, float max, Key key = {});
  int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }
  float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }

  // The picks below give the default value when there is nothing to pick.

  template <class Items>
  typename Items::value_type ValueRange(Key key, const Items& items) {
    if (items.empty()) return {};
    return *std::next(items.begin(), Range(0, static_cast<int>(items.size()) - 1, key));
  }

  template <class T>
  T ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
    if (events.size() == 1) return events.front().info;
    return ValueByWeight(events, [](const Event<T>& event) { return event.probability; }, key).info;
  }

  template <class Items, class T = typename Items::value_type>
  T ValueByWeight(const Items& collection,
                  const std::type_identity_t<std::function<float(const T&)>>& getWeight, Key key = {}) {
    if (!getWeight) throw std::invalid_argument("getWeight");
    if (collection.empty()) return {};
    float total = 0;
    for (const T& item : collection) total += getWeight(item);
    float rest = Range(0.0f, total, key);
    for (const T& item : collection) {
      rest -= getWeight(item);
      if (rest <= 0) return item;
    }
    return {};
  }

  void InvokeCase(const Case& cases, Key key = {});
};

}  // namespace nestwell::inline Quorvin::inline GameCore
