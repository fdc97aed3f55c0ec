/*
 * Keeps one table from class name to component type; registering a name again replaces its entry.
 */
#include "engine/core/component_types.h"

#include <map>

#include "engine/core/names.h"

namespace nestwell::ComponentTypes {
namespace {

// The transparent std::less<> lets Find search with a string_view without building a string.
std::map<std::string, const ComponentType*, std::less<>> types;

}  // namespace

void Register(const ComponentType& type) { types[TypeName(type.info)] = &type; }

const ComponentType* Find(std::string_view name) {
  const auto found = types.find(name);
  return found != types.end() ? found->second : nullptr;
}

}  // namespace nestwell::ComponentTypes
