#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterRoomComponents() {
  // In alphabetical order.
}

}  // namespace nestwell
