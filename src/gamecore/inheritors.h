#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

// For each base class, a table of the plain classes derived from it, in the order they were registered.
namespace nestwell::inline Quorvin::inline GameCore::Utils {

template <class Base>
struct Inheritor {
  std::string name;
  std::unique_ptr<Base> (*make)();

  static inline std::vector<Inheritor> registered;
};

template <class Base>
const std::vector<Inheritor<Base>>& FindInheritorTypes() {
  return Inheritor<Base>::registered;
}

/// By class name; null when there is none.
template <class Base>
const Inheritor<Base>* FindInheritorType(std::string_view name) {
  for (const auto& type : FindInheritorTypes<Base>()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

/// Registering a class again changes nothing.
template <class Base, std::derived_from<Base> Derived>
void RegisterInheritor() {
  std::string name = TypeName(typeid(Derived));
  if (FindInheritorType<Base>(name) != nullptr) return;
  Inheritor<Base>::registered.push_back(
      {std::move(name), []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); }});
}

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
