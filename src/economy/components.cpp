#include "economy/lives/energy_manager.h"
#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterEconomyComponents() {
  // In alphabetical order.
  Register<EnergyManager>();
}

}  // namespace nestwell
