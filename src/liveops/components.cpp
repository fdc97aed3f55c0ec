#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLiveOpsComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
