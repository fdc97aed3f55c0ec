#include "engine/core/component_types.h"
#include "liveops/clock/internet_time.h"
#include "liveops/date_time_handler.h"
#include "liveops/kit_clock/true_time.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLiveOpsComponents() {
  // In alphabetical order.
  Register<DateTimeHandler>();
  Register<InternetTime>();
  Register<TrueTime>();
}

}  // namespace nestwell
