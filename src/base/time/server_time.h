#pragma once

#include <coroutine>
#include <optional>

#include "engine/core/task.h"
#include "platform/net/http.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// One request for the time, which timed features take from a web server's "date" header because the player
/// can set the device's clock. Awaiting it gives the moment in UTC, or none after any kind of failure, a date
/// that no working clock shows included.
///
///     const auto now = co_await ServerTime();
class ServerTime {
 public:
  /// How long every clock waits after a failure before it asks again.
  static constexpr double kRetrySeconds = 5;

  ServerTime();

  bool await_ready() const { return done_.await_ready(); }
  void await_suspend(std::coroutine_handle<> waiting) { done_.await_suspend(waiting); }
  std::optional<DateTime> await_resume() const;

 private:
  Http::Request request_;
  Wait done_;
};

}  // namespace nestwell
