#include "engine/core/component_types.h"
#include "liveops/clock/internet_time.h"
#include "liveops/date_time_handler.h"
#include "liveops/kit_clock/true_time.h"
#include "liveops/remote/remote_config.h"
#include "liveops/remote/update_manager.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterLiveOpsComponents() {
  // In alphabetical order.
  Register<DateTimeHandler>();
  Register<InternetTime>();
  Register<TrueTime>();
  Register<RemoteConfig>();
  Register<UpdateManager>();
}

}  // namespace nestwell
