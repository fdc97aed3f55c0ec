/*
 * Keeps a clock fed by the server, and when a period ends draws one option for each of the three
 * slots. Each fetch sets the clock, works out the end of the current period from the saves and
 * starts a new period if that end has passed. Between fetches a repeating call moves the clock on,
 * and the update only watches for the end. The text of the period's end also serves as the mark of
 * a taken slot, so the end must be settled before slots are checked or claimed.
 */
#include "liveops/offers/daily_rewards_manager.h"

#include <algorithm>
#include <utility>

#include "base/time/server_time.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "liveops/offers/daily_rewards_ui.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

constexpr TimeSpan kPeriod = TimeSpan::FromHours(8);
constexpr TimeSpan kTestPeriod = TimeSpan::FromMinutes(2);

// Ties a slot to its saved values and its odds. The table is constant, so assigning to these
// members changes the save and not the table.
struct Slot {
  const Persisted<int>& option;
  const Persisted<std::string>& claimedLast;
  Persisted<int> claimed;
  const DailyRewardsManager::Thresholds& thresholds;
  int rolls;
};

using Manager = DailyRewardsManager;

constexpr std::array<Slot, Manager::kSlots> kSlotTable{{
    {Manager::CurrentReward1Index, Manager::reward1ClaimedLast, Persisted<int>{"RewardClaimedDaily1"},
     Manager::probabilityOfReward1, 100},
    {Manager::CurrentReward2Index, Manager::reward2ClaimedLast, Persisted<int>{"RewardClaimedDaily2"},
     Manager::probabilityOfReward2, 100},
    {Manager::CurrentReward3Index, Manager::reward3ClaimedLast, Persisted<int>{"RewardClaimedDaily3"},
     Manager::probabilityOfReward3, 101},
}};

bool IsSlot(int number) { return number >= 1 && number <= Manager::kSlots; }

std::string DayStamp(DateTime date) { return fmt::format("{}{}{}", date.Day(), date.Month(), date.Year()); }

}  // namespace

void DailyRewardsManager::OnStart() {
  if (const auto saved = DateTime::Parse(nextRefreshTimeSaved.Get())) {
    nextRefreshTime = saved->ToUniversalTime();
  } else {
    // Without a readable end the periods are set up afresh once the server has answered.
    HasNewRewardSystem = false;
  }
  StartTask(GetInternetTime());
}

void DailyRewardsManager::OnUpdate() {
  // A fetch lowers this flag at its start, which keeps the updates that follow from starting
  // another one while it is under way.
  if (!receivedTimeFromInternet) return;
  timeToRefreshRewards = nextRefreshTime - currentInternetTime;
  // Only the server can end a period.
  if (timeToRefreshRewards <= TimeSpan()) StartTask(GetInternetTime());
}

Task DailyRewardsManager::GetInternetTime() {
  receivedTimeFromInternet = false;
  const auto fetched = co_await ServerTime();
  const DateTime now = useLocalTime ? Clock::Now() : fetched.value_or(DateTime());
  currentDateTimeString = DayStamp(now);
  if (!fetched) {
    // The flag stays down after a failure, so the offers remain closed until a retry succeeds.
    Invoke("TryGetTimeDelayed", ServerTime::kRetrySeconds, [this] { TryGetTimeDelayed(); });
    co_return;
  }

  SetClock(now);
  if (!HasNewRewardSystem) {
    SetUpPeriods();
  } else if (nextRefreshDateTimeString.IsStored()) {
    // An end that cannot be read becomes now, which starts a new period below.
    nextRefreshTime = DateTime::Parse(nextRefreshDateTimeString.Get()).value_or(now);
  }
  if (!SaneTime::Scheduled(nextRefreshTime, now, kPeriod)) {
    Log::Warning("the offers' stored end lies further ahead than a period, and is ignored");
    // At 10:00 a stored end of 19:00 is nine hours off, more than a period allows. It is replaced
    // by now, and the new period then ends at 18:00.
    nextRefreshTime = now;
  }
  if (nextRefreshTime <= now) StartPeriod();
  timeToRefreshRewards = nextRefreshTime - now;
}

void DailyRewardsManager::SetClock(DateTime now) {
  receivedTimeFromInternet = true;
  currentInternetTime = now;
  internetTimeReceived = Time::Real();
  // Later fetches only correct the clock; without this check each would add another repeating
  // call.
  if (!std::exchange(callOnce, true)) InvokeRepeating("AddTime", 1, 1, [this] { AddTime(); });
}

void DailyRewardsManager::AddTime() {
  // Adds the real time that has passed rather than a fixed second, so a call that comes three
  // seconds late moves the clock by three.
  const double last_step = std::exchange(internetTimeReceived, Time::Real());
  currentInternetTime = currentInternetTime.AddSeconds(internetTimeReceived - last_step);
}

// A player who has seen today's offers keeps them for a period, or until midnight if that is sooner.
void DailyRewardsManager::SetUpPeriods() {
  const bool seen_today = lastOpenedDateTime == currentDateTimeString;
  nextRefreshTime = seen_today ? currentInternetTime.Date().AddDays(1) : currentInternetTime;
  nextRefreshTimeSaved = nextRefreshTime.ToString();
  // Seen at 20:00, the offers last until midnight, four hours on; seen at 09:00, they last until
  // 17:00. If they were not seen today, the end is now and a new period follows at once.
  nextRefreshTime = std::min(nextRefreshTime, currentInternetTime + kPeriod);
  nextRefreshDateTimeString = nextRefreshTime.ToString();
  HasNewRewardSystem = true;
}

void DailyRewardsManager::StartPeriod() {
  // Counts from now and not from the old end, so a player who was away for several periods gets
  // one new draw.
  nextRefreshTime = currentInternetTime + (twoMinutesTimer ? kTestPeriod : kPeriod);
  nextRefreshDateTimeString = nextRefreshTime.ToString();
  // The draw comes before the screen's refresh, which reads the new options as it starts again.
  ForceRefreshDeals();
  if (DailyRewardsUI::instance) DailyRewardsUI::instance->RefreshDealsAtMidnight();
}

void DailyRewardsManager::ForceRefreshDeals() {
  newDealsAvailable = true;
  GenerateRandomRewardsBasedOnProbability();
}

void DailyRewardsManager::GenerateRandomRewardsBasedOnProbability() {
  for (int number = 1; const Slot& slot : kSlotTable) {
    const int roll = Random::Game().Range(0, slot.rolls);
    Log::Info("random {} {}", number++, roll);
    // Clears only the taken flag. The stamp of the period stays, and goes out of force when the
    // end changes.
    slot.claimed = 0;
    slot.option = OptionFor(slot.thresholds, roll);
  }
}

int DailyRewardsManager::OptionFor(const Thresholds& thresholds, int roll) {
  // Finds the first threshold not below the roll, so they must ascend. For the first slot a roll
  // of 16 gives option 0, 17 gives 1 and 100 gives 5.
  return static_cast<int>(std::ranges::lower_bound(thresholds, roll) - thresholds.begin());
}

int DailyRewardsManager::CurrentOption(int slot) {
  const int option = kSlotTable.at(slot - 1).option;
  return option >= 0 && option < kOptions ? option : 0;
}

bool DailyRewardsManager::IsOpen() const { return receivedTimeFromInternet && Device::IsOnline(); }

bool DailyRewardsManager::CanClaimReward(int rewardOption) const {
  if (!IsSlot(rewardOption)) return true;
  const Slot& slot = kSlotTable[rewardOption - 1];
  // Both marks must be clear: the flag is reset by every draw, while the stamp holds for as long
  // as the period's end is the same.
  return slot.claimed <= 0 && slot.claimedLast.Get() != nextRefreshTime.ToString();
}

void DailyRewardsManager::ClaimReward(int rewardOption) const {
  if (!IsSlot(rewardOption)) return;
  const Slot& slot = kSlotTable[rewardOption - 1];
  slot.claimed = 1;
  slot.claimedLast = nextRefreshTime.ToString();
}

std::string DailyRewardsManager::GetTimeRemainingForNextReward() const {
  return IsOpen() ? FormatCountdown(timeToRefreshRewards) : "";
}

void DailyRewardsManager::Describe(Schema& schema) {
  schema.Field("useLocalTime", useLocalTime);
  schema.Field("twoMinutesTimer", twoMinutesTimer);
}

}  // namespace nestwell
