#pragma once

#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// A clock that is set from the network, asking until it gets an answer, and then runs by itself in steps of
/// one second. It covers time spent in the background and ignores changes to the device's clock. Like the
/// device's clock as the game lives it (`LivedClock`), it never goes back before the latest time it showed.
class NetworkClock : public Component {
 public:
  bool HasTimeFromInternet = false;
  /// The server's time, in UTC.
  DateTime InternetDateTime;
  /// Takes the device's time instead, with or without a network.
  bool useLocalTime = false;

  /// Starts a fetch, in place of one that is running.
  void EnableInternetTime();
  void DisableInternetTime() { fetch_.Stop(); }

  void Describe(Schema& schema) override;

 protected:
  void OnPause(bool paused) override;

 private:
  void OnUpdate() override;

  Task GetInternetTime();

  TaskHandle fetch_;
  float elapsed = 0;
  double awaySecond = 0;
  double awayRealtimeSinceStartup = 0;
};

}  // namespace nestwell
