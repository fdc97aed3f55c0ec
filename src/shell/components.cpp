#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterShellComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
