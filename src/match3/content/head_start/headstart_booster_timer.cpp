/*
 * Tracks how long a bomb's unlimited supply lasts, measured by internet time. Grants made while
 * that time is unknown are held in the preferences as seconds, and OnUpdate() turns them into an
 * end date once it is known.
 */
#include "match3/content/head_start/headstart_booster_timer.h"

#include "base/time/internet_time.h"
#include "platform/log.h"
#include "platform/saves/persisted.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

/// More than any run of grants adds up to; an end further ahead was written by a clock that was wrong.
constexpr TimeSpan kLongestSupply = TimeSpan::FromDays(30);
constexpr double kLongestHeldSeconds = kLongestSupply.TotalSeconds();

}  // namespace

Ref<HeadstartTimer> HeadstartTimer::OfBomb(int bomb) {
  switch (bomb) {
    case 1: return HeadstartBoosterTimer::Instance;
    case 2: return HeadstartBoosterTimerCrossBomb::Instance;
    default: return HeadstartBoosterTimerFireBall::Instance;
  }
}

// Zero when the time is unknown, the end is not a plausible one, or it has passed.
TimeSpan HeadstartTimer::TimeLeft() const {
  const auto now = InternetTime::Now();
  if (!now || !SaneTime::Scheduled(infiniteDateTime, *now, kLongestSupply)) return TimeSpan();
  return std::max(infiniteDateTime - *now, TimeSpan());
}

std::string HeadstartTimer::DifferenceTime() const {
  return FormatCountdown(TimeLeft(), TimeLeft().TotalHours() < 1 ? "{mm}:{ss}" : "{hh}:{mm}:{ss}");
}

void HeadstartTimer::ActivateInfiniteLife(DateTime end) {
  Log::Info("infinite lives added {}", end.ToString());
  if (!InternetTime::Now()) {
    const double seconds = (end - InternetTime::instance->InternetDateTime).TotalSeconds();
    // Adds to what is already held, so several offline grants sum up.
    PersistedAt<int>(HeldKey()) += static_cast<int>(std::clamp(seconds, 0.0, kLongestHeldSeconds));
    may_hold_time_ = true;
    return;
  }
  Load();
  // What is left of an earlier grant is added: with 30 minutes left, a new end of 15:00 becomes
  // 15:30.
  storage.SetDateTimeData(id_, end + TimeLeft());
  Load();
}

void HeadstartTimer::OnUpdate() {
  if (!may_hold_time_ || !InternetTime::Now()) return;
  may_hold_time_ = false;
  const int held = Prefs::GetInt(HeldKey());
  if (held > 0) ActivateInfiniteLife(InternetTime::Now()->AddSeconds(held));
  Prefs::DeleteKey(HeldKey());
}

}  // namespace nestwell
