#pragma once

#include "base/time/network_clock.h"

namespace nestwell {

/// The network clock that the whole game shares. It times the unlimited head-start bombs.
class InternetTime : public NetworkClock {
 public:
  static inline Ref<InternetTime> instance;

  /// None until the network has answered.
  static std::optional<DateTime> Now() {
    if (!instance || !instance->HasTimeFromInternet) return std::nullopt;
    return instance->InternetDateTime;
  }

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override { EnableInternetTime(); }
};

}  // namespace nestwell
