#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterMatch3Components() {
  // In alphabetical order.
}

}  // namespace nestwell
