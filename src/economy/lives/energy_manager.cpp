/*
 * Counts lives and refills them one at a time up to a maximum, with periods of unlimited lives in
 * between. The count and both times are stored, and the members are working copies that `Reload`
 * renews at creation and when the app regains focus. While `timerActive` is set, each update
 * recomputes the countdown; when it runs out, a life is added and the next one scheduled, until
 * the count is full. A permanent purchase stops both the loss of lives and the timer.
 */
#include "economy/lives/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "base/saves/game_constants.h"
#include "base/time/date_time_handler.h"
#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/saves/persisted.h"
#include "platform/time/lived_clock.h"

namespace nestwell {
namespace {

constexpr std::string_view kCountKey = "lifes";
constexpr std::string_view kNextLifeId = "energy";
constexpr std::string_view kUnlimitedId = "infiniteEnergy";
constexpr Persisted<bool> kPurchased{"energyPurchased"};

constexpr int kMostLaunchesCounted = 100;
/// More than any run of grants adds up to; an end further ahead was written by a clock that was wrong.
constexpr TimeSpan kLongestUnlimited = TimeSpan::FromDays(30);
constexpr int kSecondsInMinute = 60;

}  // namespace

void EnergyManager::OnCreate() {
  // Limited before adding, so the counter stops at 100: 99 becomes 100, and 100 stays.
  GameConstants::NewGameLaunchCounter =
      std::min(GameConstants::NewGameLaunchCounter.Get(), kMostLaunchesCounted - 1) + 1;
  if (ClaimInstance(Instance)) Reload();
}

void EnergyManager::OnUpdate() {
  if (timerActive) UpdateTimerData();
}

void EnergyManager::OnFocus(bool focused) {
  // Only a return from the background reloads, because the timer did not follow the time that
  // passed there.
  if (focused && !deviceActive) Reload();
  deviceActive = focused;
}

void EnergyManager::Reload() {
  timerActive = false;
  MyEnergyCount();
  currentSystemDateTime = LivedClock::UtcNow();
  energyUpdateSystemDateTime = storage->GetDateTimeData(kNextLifeId, currentSystemDateTime, RefillPeriod());
  // A clock turned back, or moved to another zone by an older version that kept local time, never makes the
  // next life more than a whole period away.
  const DateTime latest = currentSystemDateTime + RefillPeriod();
  if (energyUpdateSystemDateTime > latest && MyEnergyCount() < maxEnergyCount) ScheduleNextLife(latest);
  infiniteDateTime = storage->GetDateTimeData(kUnlimitedId, currentSystemDateTime, kLongestUnlimited);
  // After a purchase the timer stays off, as set at the top.
  if (!IsPurchased()) UpdateTimerData();
}

void EnergyManager::UpdateTimerData() {
  currentSystemDateTime = LivedClock::UtcNow();
  // Unlimited lives take over the countdown while they last. Once they end, it goes back to the
  // next life.
  difference = (InfiniteLifeActive() ? infiniteDateTime : energyUpdateSystemDateTime) - currentSystemDateTime;
  differenceTime = FormatCountdown(difference, difference.TotalHours() < 1 ? "{mm}:{ss}" : "{hh}:{mm}:{ss}");
  timerActive = difference > TimeSpan();
  // `GainEnergy` turns the timer on again if lives are still missing; otherwise it stays off.
  if (!timerActive) GainEnergy();
}

// Also renews `energyCount`, which callers then use directly. With nothing stored, the player
// starts with full lives.
int EnergyManager::MyEnergyCount() { return energyCount = Prefs::GetInt(kCountKey, maxEnergyCount); }

void EnergyManager::SetMyEnergyCount(int count) {
  energyCount = count;
  Prefs::SetInt(kCountKey, count);
}

void EnergyManager::ScheduleNextLife(DateTime time) {
  energyUpdateSystemDateTime = time;
  storage->SetDateTimeData(kNextLifeId, time);
}

void EnergyManager::LoseEnergy() {
  if (IsPurchased()) return;
  const Prefs::Transaction together;
  // Only the first loss from a full count starts the clock. With a period of 30 minutes, a life
  // lost at 12:00 returns at 12:30, and another lost at 12:10 does not move that.
  if (MyEnergyCount() >= maxEnergyCount) {
    ScheduleNextLife(LivedClock::UtcNow() + RefillPeriod());
    timerActive = true;
  }
  // Raised to 1 before subtracting, so a count of 0 stays at 0.
  SetMyEnergyCount(std::max(energyCount, 1) - 1);
}

void EnergyManager::GainEnergy() {
  const Prefs::Transaction together;
  AddEnergy();
  if (energyCount == maxEnergyCount) return;
  // Counts from the time the life was due, not from now, so time away is made up, one life per
  // update. With a period of 30 minutes and a life due 65 minutes ago, three updates add three
  // lives and the next is 25 minutes off.
  ScheduleNextLife(energyUpdateSystemDateTime + RefillPeriod());
  timerActive = true;
}

TimeSpan EnergyManager::RefillPeriod() const { return TimeSpan::FromMinutes(energyUpdateTimeInMinutes); }

// Limited before adding, so with a maximum of 5 a count of 4 becomes 5 and 5 stays.
void EnergyManager::AddEnergy() { SetMyEnergyCount(std::min(MyEnergyCount(), maxEnergyCount - 1) + 1); }

void EnergyManager::ActivateInfiniteLife(DateTime end) {
  Log::Info("infinite lives added {}", end.ToString());
  const Prefs::Transaction together;
  SetMyEnergyCount(maxEnergyCount);
  const DateTime now = LivedClock::UtcNow();
  const TimeSpan remaining = storage->GetDateTimeData(kUnlimitedId, now, kLongestUnlimited) - now;
  // Time still left is added to the new end: with 30 minutes left, an end one hour from now
  // becomes one and a half hours. An expired period counts as zero, so it does not shorten the
  // grant.
  storage->SetDateTimeData(kUnlimitedId, end + std::max(remaining, TimeSpan()));
  // Read back, so the member holds the value that storage returns under the limit.
  infiniteDateTime = storage->GetDateTimeData(kUnlimitedId, now, kLongestUnlimited);
  timerActive = true;
}

bool EnergyManager::InfiniteLifeActive() const { return infiniteDateTime > LivedClock::UtcNow(); }

void EnergyManager::BuyButton() {
  const Prefs::Transaction together;
  kPurchased = true;
  SetMyEnergyCount(maxEnergyCount);
  timerActive = false;
}

bool EnergyManager::IsPurchased() const { return kPurchased; }

int EnergyManager::LifePrice() const {
  const double minutes_left = (energyUpdateSystemDateTime - LivedClock::UtcNow()).TotalMinutes();
  // A started minute counts in full: 12.2 minutes left cost as much as 13, and an overdue life
  // still costs one minute. The period has to be at least 1, as `std::clamp` needs its bounds in
  // order.
  const int started = std::clamp(static_cast<int>(std::ceil(minutes_left)), 1, energyUpdateTimeInMinutes);
  return GameConstants::dynamicLivesCostPerMin * started;
}

// Gives the seconds until all lives are back, measured from the last timer update. With 2 of 5
// lives, 10 minutes to the next and a period of 30, that is 600 + 2 * 30 * 60 = 4200.
std::int64_t EnergyManager::NotificationDuration() const {
  const auto to_next =
      static_cast<std::int64_t>((energyUpdateSystemDateTime - currentSystemDateTime).TotalSeconds());
  const std::int64_t further_lives = std::max(maxEnergyCount - energyCount - 1, 0);
  return std::max<std::int64_t>(to_next, 0) + further_lives * energyUpdateTimeInMinutes * kSecondsInMinute;
}

void EnergyManager::ClampTimer(int maxTimer) {
  const bool too_far = (energyUpdateSystemDateTime - currentSystemDateTime).Minutes() > maxTimer;
  ScheduleNextLife(too_far ? currentSystemDateTime.AddMinutes(maxTimer) : energyUpdateSystemDateTime);
}

// Clears all stored preferences, not only those for lives. The members keep their values until
// they are next read.
void EnergyManager::ResetPlayerPrefs() { Prefs::DeleteAll(); }

void EnergyManager::Describe(Schema& schema) {
  schema.Field("storage", storage);
  schema.Field("maxEnergyCount", maxEnergyCount);
  schema.Field("energyUpdateTimeInMinutes", energyUpdateTimeInMinutes);
  schema.Action("AddEnergy", this, &EnergyManager::AddEnergy);
  schema.Action("LoseEnergy", this, &EnergyManager::LoseEnergy);
}

}  // namespace nestwell
