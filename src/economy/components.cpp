#include "economy/lives/energy_manager.h"
#include "economy/lives/update_lives.h"
#include "economy/profile/profile_assistant.h"
#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterEconomyComponents() {
  // In alphabetical order.
  Register<EnergyManager>();
  Register<NextLifeLabel>();
  Register<ProfileAssistant>();
  Register<UpdateLives>();
}

}  // namespace nestwell
