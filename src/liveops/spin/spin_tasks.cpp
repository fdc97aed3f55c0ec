/*
 * Gives out wheel spins by the clock: one task credits a free spin at a fixed local hour, the
 * other credits one after a rewarded ad and then makes the player wait for the next. Each keeps
 * its next moment in saved values, checks it with SaneTime in OnStart before relying on it, and
 * hands the scheduler a call to its Step.
 */
#include "liveops/spin/spin_tasks.h"

#include "base/analytics/glint_analytics.h"
#include "base/time/true_time.h"
#include "economy/kit/advertising.h"
#include "economy/profile/current_user.h"
#include "match3/kit/item_counter.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

/// A change of zone must not bring the next free spin this close to the last.
constexpr TimeSpan kShortestGap = TimeSpan::FromHours(12);
// Step adds a day when the coming eight o'clock is under 12 hours from the last spin, so a wait
// stays below 24 + 12 = 36 hours.
constexpr TimeSpan kLongestWaitForFreeSpin = TimeSpan::FromDays(1) + kShortestGap;

}  // namespace

// At 07:00 this gives 08:00 today, at 08:01 it gives 08:00 tomorrow, and at exactly 08:00 it gives
// that same moment.
DateTime DailySpinTask::GetNextFreeSpin(DateTime time) {
  const DateTime today = time.Date().AddHours(eventHour);
  return today < time ? today.AddDays(1) : today;
}

std::string DailySpinTask::GetTimer() const {
  return TrueTime::IsKnown() && nextFreeSpin ? FormatCountdown(*nextFreeSpin - TrueTime::NowLocal()) : "...";
}

ScheduledTask::Values DailySpinTask::Serialize() const {
  return {{"time", TicksOf(nextFreeSpin)}, {"zone", TicksOf(zone)}};
}

void DailySpinTask::Deserialize(const Values& values) {
  nextFreeSpin = Read<DateTime>(values, "time");
  zone = Read<TimeSpan>(values, "zone");
}

std::optional<ScheduledTask::NextCall> DailySpinTask::OnStart(DateTime /*time*/) {
  // Keeps the instant and changes only the local reading: 08:00 saved in zone +2 becomes 11:00 in
  // zone +5.
  if (zone && nextFreeSpin) nextFreeSpin = *nextFreeSpin - *zone + TrueTime::Zone();
  // A moment further ahead than a free spin is ever put was written by a clock that was wrong.
  nextFreeSpin = SaneTime::Scheduled(nextFreeSpin, TrueTime::NowLocal(), kLongestWaitForFreeSpin);
  if (!zone || !nextFreeSpin) nextFreeSpin = GetNextFreeSpin(TrueTime::NowLocal());
  zone = TrueTime::Zone();
  user.Save();
  Step();
  return nextCall;
}

// Reads both optionals unchecked, so OnStart must have filled them. Several missed days still
// bring one spin.
void DailySpinTask::Step() {
  if (*nextFreeSpin <= TrueTime::NowLocal()) {
    user.AddItem(ItemID::spin, 1);
    zone = TrueTime::Zone();
    const DateTime next = GetNextFreeSpin(TrueTime::NowLocal());
    // If a spin due at 22:00 is taken on time, eight is only 10 hours off, so the next comes after
    // 34. A gap of zero, at exactly eight, also gains a day.
    nextFreeSpin = next - *nextFreeSpin < kShortestGap ? next.AddDays(1) : next;
    user.Save();
    ItemCounter::RefreshAll();
  }
  // Taking the zone off turns local time into the clock that the scheduler uses.
  nextCall = {[this] { Step(); }, *nextFreeSpin - *zone};
}

bool RewardedSpinTask::IsAvailable() const {
  return TrueTime::IsKnown() && !nextReward && Advertising::CountOfReadyAds(AdType::Rewarded) > 0;
}

void RewardedSpinTask::Get() {
  if (!IsAvailable()) return;
  GlintAnalytics::Event("Rewarded Ads Spin");
  Advertising::main->ShowAds([self = Ref(this)] {
    if (self) self->Reward();
  });
}

void RewardedSpinTask::Reward() {
  user.AddItem(ItemID::spin, 1);
  // Set before the counters refresh, because the wheel page then asks IsAvailable again.
  nextReward = TrueTime::Now() + delay;
  user.Save();
  TrueTime::Schedule(*this);
  ItemCounter::RefreshAll();
}

std::string RewardedSpinTask::GetTimer() const {
  return TrueTime::IsKnown() && nextReward ? FormatCountdown(*nextReward - TrueTime::Now()) : "...";
}

ScheduledTask::Values RewardedSpinTask::Serialize() const { return {{"time", TicksOf(nextReward)}}; }

void RewardedSpinTask::Deserialize(const Values& values) { nextReward = Read<DateTime>(values, "time"); }

std::optional<ScheduledTask::NextCall> RewardedSpinTask::OnStart(DateTime time) {
  nextReward = SaneTime::Scheduled(nextReward, time, delay);  // as for the free spin
  if (!nextReward) return std::nullopt;
  return NextCall{[this] { Step(); }, *nextReward};
}

void RewardedSpinTask::Step() {
  if (nextReward && *nextReward <= TrueTime::Now()) {
    nextReward.reset();
    user.Save();
    ItemCounter::RefreshAll();
  }
  TrueTime::Unschedule(*this);
}

}  // namespace nestwell
