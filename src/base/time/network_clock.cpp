/*
 * Fetches a starting time, then advances it from the game's own frame times. Until a fetch
 * succeeds the clock stands still and a failed one is repeated after a delay.
 */
#include "base/time/network_clock.h"

#include <utility>

#include "base/time/server_time.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "platform/time/clock.h"
#include "platform/time/lived_clock.h"

namespace nestwell {

void NetworkClock::EnableInternetTime() {
  DisableInternetTime();
  fetch_ = StartTask(GetInternetTime());
}

Task NetworkClock::GetInternetTime() {
  const auto now = co_await ServerTime();
  // With useLocalTime set, the request is still awaited but its answer is not used, so even a
  // failure starts the clock.
  HasTimeFromInternet = now || useLocalTime;
  if (HasTimeFromInternet) {
    InternetDateTime = LivedClock::Server(useLocalTime ? Clock::UtcNow() : *now);
  } else {
    Invoke("EnableInternetTime", ServerTime::kRetrySeconds, [this] { EnableInternetTime(); });
  }
}

void NetworkClock::OnUpdate() {
  if (!HasTimeFromInternet) return;
  elapsed += Time::UnscaledDelta();
  if (elapsed < 1) return;
  // Time away is added once, to the first step after the return: 90 seconds away make a step of
  // 91, and the exchange sets the rest back to zero.
  InternetDateTime = InternetDateTime.AddSeconds(1 + std::exchange(awaySecond, 0));
  LivedClock::Server(InternetDateTime);  // so that the next run knows how far this one came
  elapsed = 0;
}

void NetworkClock::OnPause(bool paused) {
  if (paused) {
    awayRealtimeSinceStartup = Time::Real();
  } else {
    // Without a known time there is nothing to catch up on, as the fetch will bring the current
    // one.
    awaySecond = HasTimeFromInternet ? Time::Real() - awayRealtimeSinceStartup : 0;
  }
}

void NetworkClock::Describe(Schema& schema) { schema.Field("useLocalTime", useLocalTime); }

}  // namespace nestwell
