#include <utility>

#include "liveops/events/dynamic_events.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

constexpr Persisted<std::string> kUnlimitedLivesEnd{"UnlimitedLivesEndTime"};
/// Far more than an event grants; an end further ahead was written by a clock that was wrong.
constexpr TimeSpan kLongestGrant = TimeSpan::FromDays(30);

std::optional<DateTime> StoredEnd() {
  return SaneTime::Scheduled(DateTime::Parse(kUnlimitedLivesEnd.Get()), Clock::Now(), kLongestGrant);
}

}  // namespace

void DynamicEvents::StartUnlimitedLives(int timeInHours) {
  kUnlimitedLivesEnd = Clock::Now().AddHours(timeInHours).ToString();
  GameConstants::HeartForeverTemporary = 1;
  checkedEndTime = false;
  shouldBeChecking = true;
  GetTimeRemainingUnlimitedLives();
}

std::string DynamicEvents::GetTimeRemainingUnlimitedLives() {
  if (!shouldBeChecking) return "";
  if (!std::exchange(checkedEndTime, true)) endTime = StoredEnd().value_or(endTime);

  remainingUnlimitedLivesTimer = endTime - Clock::Now();
  unlimitedHeartsRunning = remainingUnlimitedLivesTimer >= TimeSpan();
  if (unlimitedHeartsRunning) return FormatCountdown(remainingUnlimitedLivesTimer);
  GameConstants::HeartForeverTemporary = 0;
  shouldBeChecking = false;
  return "";
}

}  // namespace nestwell
