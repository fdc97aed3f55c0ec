#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nestwell {

/// One tunable as a developer's list shows it.
struct TunableEntry {
  std::string_view name;
  std::string value;  ///< as "64" or "0.25 s"
  std::string_view help;
};

namespace detail {
std::string TunableText(std::int64_t value);
std::string TunableText(double value, std::string_view unit = {});
std::string_view UnitOf(std::intmax_t numerator, std::intmax_t denominator);
}  // namespace detail

template <class T>
class Tunable;

/// A number that sets how some part of the program goes, declared once with a name and one line on what it
/// does, so that all of them can be listed in one place (`nestwell --dev`). It reads as its value wherever
/// that is wanted. It needs nothing but this header until it is listed.
template <class T>
  requires std::is_arithmetic_v<T>
class Tunable<T> {
 public:
  constexpr Tunable(std::string_view name, T value, std::string_view help)
      : name_(name), help_(help), value_(value) {}

  constexpr operator T() const { return value_; }
  constexpr T Value() const { return value_; }

  TunableEntry Entry() const {
    if constexpr (std::is_integral_v<T>) return {name_, detail::TunableText(std::int64_t(value_)), help_};
    return {name_, detail::TunableText(double(value_)), help_};
  }

 private:
  std::string_view name_;
  std::string_view help_;
  T value_;
};

/// A length of time is one too, so that it goes into arithmetic with durations and time points as it is.
template <class Rep, class Period>
class Tunable<std::chrono::duration<Rep, Period>> : public std::chrono::duration<Rep, Period> {
 public:
  using Duration = std::chrono::duration<Rep, Period>;

  constexpr Tunable(std::string_view name, Duration value, std::string_view help)
      : Duration(value), name_(name), help_(help) {}

  constexpr Duration Value() const { return *this; }

  TunableEntry Entry() const {
    return {name_, detail::TunableText(double(this->count()), detail::UnitOf(Period::num, Period::den)),
            help_};
  }

 private:
  std::string_view name_;
  std::string_view help_;
};

/// The entries of these tunables, in the order given.
template <class... T>
std::vector<TunableEntry> EntriesOf(const Tunable<T>&... tunables) {
  return {tunables.Entry()...};
}

}  // namespace nestwell
