#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The names of types and enumerators, as they are spelled in the source.
namespace nestwell {

/// Without namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

constexpr int kLowestEnumerator = -1;
constexpr int kEnumeratorSpan = 128;

using Enumerators = std::vector<std::pair<int, std::string_view>>;

template <auto... Values>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

Enumerators EnumeratorsInSignature(std::string_view signature);

template <class E>
const Enumerators& EnumeratorsOf() {
  static const Enumerators all = []<int... I>(std::integer_sequence<int, I...>) {
    return EnumeratorsInSignature(Signature<static_cast<E>(I + kLowestEnumerator)...>());
  }(std::make_integer_sequence<int, kEnumeratorSpan>());
  return all;
}

}  // namespace detail

/// Empty for a value that has no name. Covers the values -1 to 126 of an `enum class`.
template <class E>
  requires std::is_enum_v<E>
std::string_view EnumName(E value) {
  for (const auto& [number, name] : detail::EnumeratorsOf<E>()) {
    if (number == static_cast<int>(value)) return name;
  }
  return {};
}

template <class E>
std::optional<E> EnumNamed(std::string_view wanted) {
  for (const auto& [number, name] : detail::EnumeratorsOf<E>()) {
    if (name == wanted) return static_cast<E>(number);
  }
  return std::nullopt;
}

/// In ascending order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& [number, name] : detail::EnumeratorsOf<E>()) values.push_back(static_cast<E>(number));
  return values;
}

}  // namespace nestwell
