#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterGameCoreComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
