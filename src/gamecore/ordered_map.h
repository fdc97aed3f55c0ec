#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace nestwell::inline Quorvin::inline GameCore {

/// A map that is walked in the order its keys were added. Small maps are scanned; large ones with hashable
/// keys keep an index. Adding or removing a key invalidates references into it.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// Null when the key is absent.
  const V* Find(const K& key) const {
    const std::size_t place = PlaceOf(key);
    return place < size() ? &entries_[place].second : nullptr;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(const K& key) const { return PlaceOf(key) < size(); }

  /// The default value when the key is absent.
  V Get(const K& key) const {
    const V* value = Find(key);
    return value ? *value : V{};
  }

  /// Adds a default value when the key is absent.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    entries_.emplace_back(key, V{});
    ExtendIndex();
    return entries_.back().second;
  }

  /// A key that is already there keeps its place.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  bool Remove(const K& key) {
    const std::size_t place = PlaceOf(key);
    if (place == size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
    index_ = {};
    ExtendIndex();
    return true;
  }

  void Clear() { *this = {}; }

  std::vector<K> Keys() const { return Column<0>(); }
  std::vector<V> Values() const { return Column<1>(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// Values may be changed through these, keys must not.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr std::size_t kLongestScan = 12;
  static constexpr bool kHashable = std::is_default_constructible_v<std::hash<K>>;

  std::size_t PlaceOf(const K& key) const {
    if constexpr (kHashable) {
      if (size() > kLongestScan) {
        const auto found = index_.find(key);
        return found != index_.end() ? found->second : size();
      }
    }
    std::size_t place = 0;
    while (place < size() && !(entries_[place].first == key)) ++place;
    return place;
  }

  void ExtendIndex() {
    if constexpr (kHashable) {
      if (size() <= kLongestScan) return;
      for (std::size_t place = index_.size(); place < size(); ++place) {
        index_.emplace(entries_[place].first, place);
      }
    }
  }

  template <std::size_t I>
  auto Column() const {
    std::vector<std::tuple_element_t<I, value_type>> column;
    column.reserve(size());
    for (const value_type& entry : entries_) column.push_back(std::get<I>(entry));
    return column;
  }

  std::vector<value_type> entries_;
  std::conditional_t<kHashable, std::unordered_map<K, std::size_t>, std::monostate> index_;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
