#include "engine/core/component_types.h"
#include "gamecore/content.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterGameCoreComponents() {
  // In alphabetical order.
  Register<Content>();
}

}  // namespace nestwell
