/*
 * Refills lives over time, one per cooldown up to the number of life slots, and suspends that
 * while unlimited lives run. OnStart checks the stored times and chooses the first call; from then
 * on each Refill picks the next one, until the profile is no longer the main one. An empty
 * nextLifeTime means that no countdown has begun, and an empty unlimitedLivesEnd that no unlimited
 * period is running. Methods that change lives also save the user.
 */
#include "base/time/true_time.h"
#include "economy/profile/current_user.h"
#include "match3/kit/item_counter.h"
#include "match3/session/project.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

using Lives = CurrentUser::LifeSystemTask;

/// How often full lives look whether one was spent.
constexpr double kPollSeconds = 1;
/// More than any run of grants adds up to; an end further ahead was written by a clock that was wrong.
constexpr TimeSpan kLongestUnlimited = TimeSpan::FromDays(30);

}  // namespace

bool Lives::IsBelowCapacity() const { return user.Item(ItemID::life) < user.Item(ItemID::lifeslot); }

bool Lives::IsRefilling() const { return IsBelowCapacity() && *nextLifeTime > TrueTime::Now(); }

std::string Lives::GetTimer() const {
  if (GetUnlimitedHours() > 0) return FormatCountdown(*unlimitedLivesEnd - TrueTime::Now());
  if (!TrueTime::IsKnown() || IsFull()) return "...";
  return FormatCountdown(IsRefilling() ? *nextLifeTime - TrueTime::Now() : cooldownTime);
}

float Lives::GetUnlimitedHours() const {
  if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0;
  return static_cast<float>((*unlimitedLivesEnd - TrueTime::Now()).TotalHours());
}

float Lives::GetLifeProgression() const {
  if (!TrueTime::IsKnown()) return 0;
  if (IsFull() || !IsRefilling()) return 1;
  // With a cooldown of 30 minutes and 10 left, this gives 1 - 10/30, about 0.67.
  return static_cast<float>(1 -
                            (*nextLifeTime - TrueTime::Now()).TotalMinutes() / cooldownTime.TotalMinutes());
}

bool Lives::HasLife() const { return GetUnlimitedHours() > 0 || user.Item(ItemID::life) > 0; }

void Lives::SetUnlimitedLives(double hours) {
  if (!TrueTime::IsKnown()) return;
  unlimitedLivesEnd = TrueTime::Now().AddHours(hours);
  Refuel();
}

void Lives::Refuel() {
  // Lives above the number of slots are left as they are, never cut down to it.
  if (IsBelowCapacity()) user.SetItem(ItemID::life, user.Item(ItemID::lifeslot));
  nextLifeTime.reset();
  // Run at once so that nextCall follows the new state, such as an unlimited end just set by
  // SetUnlimitedLives, instead of the time planned before.
  if (TrueTime::IsKnown()) Refill();
  user.Save();
}

void Lives::BurnLife() {
  // Looks only at whether an end is set, not whether it has passed; Refill is what clears it.
  if (TrueTime::IsKnown() && unlimitedLivesEnd) return;
  if (user.Item(ItemID::life) >= 1) user.AddItem(ItemID::life, -1);
  user.Save();
}

ScheduledTask::Values Lives::Serialize() const {
  return {{"time", TicksOf(nextLifeTime)}, {"unlimited", TicksOf(unlimitedLivesEnd)}};
}

void Lives::Deserialize(const Values& values) {
  nextLifeTime = Read<DateTime>(values, "time");
  unlimitedLivesEnd = Read<DateTime>(values, "unlimited");
}

ScheduledTask::NextCall Lives::RefillAt(std::optional<DateTime> time) {
  // Without a time the task polls, running again after kPollSeconds.
  return {[this] { Refill(); }, time.value_or(TrueTime::Now().AddSeconds(kPollSeconds))};
}

std::optional<ScheduledTask::NextCall> Lives::OnStart(DateTime time) {
  // The cooldown has to be set before the check of nextLifeTime below, which uses it as the
  // furthest plausible distance.
  if (Project::main) cooldownTime = TimeSpan::FromMinutes(Project::main->refilling_time);
  unlimitedLivesEnd = SaneTime::Scheduled(unlimitedLivesEnd, time, kLongestUnlimited);
  nextLifeTime = SaneTime::Scheduled(nextLifeTime, time, cooldownTime);
  if (!IsBelowCapacity()) return RefillAt({});
  if (unlimitedLivesEnd) return RefillAt(unlimitedLivesEnd);
  if (!nextLifeTime) {
    nextLifeTime = time + cooldownTime;
    user.Save();
  }
  return RefillAt(nextLifeTime);
}

void Lives::Refill() {
  // A task can outlive its profile's turn as the main one, for example after
  // ProfileAssistant::ClearData. It then takes itself off the schedule.
  if (&user != CurrentUser::main.get()) {
    TrueTime::Unschedule(*this);
  } else if (unlimitedLivesEnd) {
    // Once the end is cleared, RefillAt gets an empty time and polls, and that next call goes on
    // to ordinary refilling.
    if (*unlimitedLivesEnd <= TrueTime::Now()) unlimitedLivesEnd.reset();
    nextCall = RefillAt(unlimitedLivesEnd);
    user.Save();
  } else if (!IsBelowCapacity()) {
    nextLifeTime.reset();
    nextCall = RefillAt({});
  } else {
    if (nextLifeTime) {
      CollectArrivedLives();
    } else {
      // Spending a life does not start the countdown itself; it starts here, at the first call
      // that finds a slot free.
      nextLifeTime = TrueTime::Now() + cooldownTime;
    }
    nextCall = RefillAt(nextLifeTime);
    user.Save();
  }
}

// Needs nextLifeTime to be set. It catches up on all cooldowns that passed since the last call:
// with 30 minutes each, 1 life of 5, the next due at 10:00 and the time now 11:10, the steps at
// 10:00, 10:30 and 11:00 give 4 lives, and the next is due at 11:30.
void Lives::CollectArrivedLives() {
  int lives = user.Item(ItemID::life);
  for (; *nextLifeTime < TrueTime::Now() && lives < user.Item(ItemID::lifeslot); ++lives) {
    *nextLifeTime += cooldownTime;
  }
  user.SetItem(ItemID::life, lives);
  // Full lives have no countdown, so the next one starts afresh instead of from an old time.
  if (!IsBelowCapacity()) nextLifeTime.reset();
  ItemCounter::RefreshAll();
}

}  // namespace nestwell
