#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLevelComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
