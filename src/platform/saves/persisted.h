#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/saves/prefs.h"

namespace nestwell {

/// An int, bool, float or string in the preference store that reads and assigns like a variable:
///
///     static constexpr Persisted<int> Coins{"Coins", 525};
///     Coins += 5;
///
/// It holds only its key and default, so it is constant while the value changes. A bool is the integer 1.
/// Where a template needs the plain type (`std::max`, `fmt::format`), call `Get`.
template <class T, class Key = const char*>
class Persisted {
  static constexpr bool kIsText = std::same_as<T, std::string>;
  static constexpr bool kIsNumber = std::same_as<T, int> || std::same_as<T, float>;
  static_assert(kIsText || kIsNumber || std::same_as<T, bool>);

 public:
  using View = std::conditional_t<kIsText, std::string_view, T>;

  /// A text's default is not copied: pass a literal.
  constexpr explicit Persisted(Key key, View fallback = {}) : key_(std::move(key)), fallback_(fallback) {}
  constexpr Persisted(const Persisted&) = default;

  T Get() const {
    if constexpr (kIsText) {
      return Prefs::GetString(key_, fallback_);
    } else if constexpr (std::same_as<T, float>) {
      return Prefs::GetFloat(key_, fallback_);
    } else if constexpr (std::same_as<T, bool>) {
      return Prefs::GetInt(key_, fallback_ ? 1 : 0) == 1;
    } else {
      return Prefs::GetInt(key_, fallback_);
    }
  }

  void Set(View value) const {
    if constexpr (kIsText) {
      Prefs::SetString(key_, value);
    } else if constexpr (std::same_as<T, float>) {
      Prefs::SetFloat(key_, value);
    } else {
      Prefs::SetInt(key_, value);
    }
  }

  std::string_view Name() const { return key_; }
  bool IsStored() const { return Prefs::HasKey(key_); }
  void Delete() const { Prefs::DeleteKey(key_); }

  operator T() const { return Get(); }

  // clang-format off
  const Persisted& operator=(View value) const { Set(value); return *this; }
  const Persisted& operator=(const Persisted& other) const { return *this = other.Get(); }
  const Persisted& operator+=(View amount) const requires kIsNumber { return *this = Moved(amount, 1); }
  const Persisted& operator-=(View amount) const requires kIsNumber { return *this = Moved(amount, -1); }
  const Persisted& operator++() const requires kIsNumber { return *this += 1; }
  const Persisted& operator--() const requires kIsNumber { return *this -= 1; }
  bool operator==(std::string_view text) const requires kIsText { return Get() == text; }
  // clang-format on

 private:
  /// Integers stop at their limits, so that a huge balance never turns negative.
  T Moved(T amount, int direction) const {
    if constexpr (std::same_as<T, int>) {
      return direction > 0 ? __builtin_elementwise_add_sat(Get(), amount)
                           : __builtin_elementwise_sub_sat(Get(), amount);
    } else {
      return Get() + static_cast<float>(direction) * amount;
    }
  }

  Key key_;
  View fallback_;
};

/// The same under a key built at run time: `PersistedAt<int>(name + "_option") = 2`.
template <class T>
using PersistedAt = Persisted<T, std::string>;

}  // namespace nestwell
