/*
 * Registers the game core's two components, Content and SDSMask, with the engine's component
 * types.
 */
#include "engine/core/component_types.h"
#include "gamecore/content.h"
#include "gamecore/feature_symbols.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterGameCoreComponents() {
  // In alphabetical order.
  Register<Content>();
  Register<SDSMask>();
}

}  // namespace nestwell
