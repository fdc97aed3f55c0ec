#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterContentComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
