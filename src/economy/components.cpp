#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterEconomyComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
