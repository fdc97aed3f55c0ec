#pragma once

#include <functional>
#include <string>

namespace nestwell::inline Quorvin::inline GameCore {

/// Two items whose order does not matter.
template <class T = std::string>
struct Pair {
  T a;
  T b;

  bool operator==(const Pair& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

}  // namespace nestwell::inline Quorvin::inline GameCore

template <class T>
struct std::hash<nestwell::Pair<T>> {
  std::size_t operator()(const nestwell::Pair<T>& pair) const {
    return std::hash<T>()(pair.a) + std::hash<T>()(pair.b);
  }
};
