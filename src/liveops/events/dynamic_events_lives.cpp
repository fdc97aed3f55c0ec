#include <utility>

#include "base/saves/game_constants.h"
#include "liveops/events/dynamic_events.h"
#include "platform/time/lived_clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

constexpr Persisted<std::string> kUnlimitedLivesEnd{"UnlimitedLivesEndTime"};
/// Far more than an event grants; an end further ahead was written by a clock that was wrong.
constexpr TimeSpan kLongestGrant = TimeSpan::FromDays(30);

/// An end of the older form, in local time, is written anew in UTC.
std::optional<DateTime> StoredEnd() {
  const std::string text = kUnlimitedLivesEnd.Get();
  const auto end = SaneTime::FromStoredText(text);
  if (end && SaneTime::StoredText(*end) != text) kUnlimitedLivesEnd = SaneTime::StoredText(*end);
  return SaneTime::Scheduled(end, LivedClock::UtcNow(), kLongestGrant);
}

}  // namespace

void DynamicEvents::StartUnlimitedLives(int timeInHours) {
  kUnlimitedLivesEnd = SaneTime::StoredText(LivedClock::UtcNow().AddHours(timeInHours));
  GameConstants::HeartForeverTemporary = 1;
  checkedEndTime = false;
  shouldBeChecking = true;
  GetTimeRemainingUnlimitedLives();
}

std::string DynamicEvents::GetTimeRemainingUnlimitedLives() {
  if (!shouldBeChecking) return "";
  if (!std::exchange(checkedEndTime, true)) endTime = StoredEnd().value_or(endTime);

  remainingUnlimitedLivesTimer = endTime - LivedClock::UtcNow();
  unlimitedHeartsRunning = remainingUnlimitedLivesTimer >= TimeSpan();
  if (unlimitedHeartsRunning) return FormatCountdown(remainingUnlimitedLivesTimer);
  GameConstants::HeartForeverTemporary = 0;
  shouldBeChecking = false;
  return "";
}

}  // namespace nestwell
