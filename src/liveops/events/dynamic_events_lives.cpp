#include <utility>

#include "liveops/events/dynamic_events.h"
#include "platform/time/clock.h"
#include "shell/game_constants.h"

namespace nestwell {
namespace {

constexpr Persisted<std::string> kUnlimitedLivesEnd{"UnlimitedLivesEndTime"};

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
  if (!std::exchange(checkedEndTime, true))
    endTime = DateTime::Parse(kUnlimitedLivesEnd.Get()).value_or(endTime);

  remainingUnlimitedLivesTimer = endTime - Clock::Now();
  unlimitedHeartsRunning = remainingUnlimitedLivesTimer >= TimeSpan();
  if (unlimitedHeartsRunning) return FormatCountdown(remainingUnlimitedLivesTimer);
  GameConstants::HeartForeverTemporary = 0;
  shouldBeChecking = false;
  return "";
}

}  // namespace nestwell
