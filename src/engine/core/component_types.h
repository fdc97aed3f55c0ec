#pragma once

#include <string_view>

#include "engine/core/component.h"

/// The component classes that scene files may name. Each goes by its class name, without namespaces.
namespace nestwell::ComponentTypes {

void Register(const ComponentType& type);

template <class T>
void Register() {
  Register(kComponentType<T>);
}

/// Null for a name that is not registered.
const ComponentType* Find(std::string_view name);

}  // namespace nestwell::ComponentTypes
