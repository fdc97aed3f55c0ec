#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterScreenComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
