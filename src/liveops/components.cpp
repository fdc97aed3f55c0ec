#include "engine/core/component_types.h"
#include "liveops/clock/internet_time.h"
#include "liveops/date_time_handler.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLiveOpsComponents() {
  // In alphabetical order.
  Register<DateTimeHandler>();
  Register<InternetTime>();
}

}  // namespace nestwell
