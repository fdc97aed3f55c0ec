/*
 * Decides whether a login gift is due, draws which gift it is, and stores when the next one falls
 * due. Enabling the handler starts a task that gets the time, waits for other popups to clear, and
 * then either opens the calendar or marks the daily login as done. The time it got is kept and
 * used for both the due check and the next date, so it must be set before either.
 */
#include "liveops/calendar/daily_reward_handler.h"

#include <algorithm>
#include <iterator>

#include "base/saves/game_constants.h"
#include "base/time/date_time_handler.h"
#include "base/time/server_time.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/ui/slider.h"
#include "liveops/remote/update_manager.h"
#include "liveops/room_popups.h"
#include "platform/time/clock.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kCounterSeeded{"dailyLoginInit"};
constexpr const char* kNextGift = "dailyBonus";
constexpr const char* kNextReminder = "dailyBonusNotification";
/// A gift is due from the midnight after the last was claimed, and its reminder a day after the claim.
constexpr TimeSpan kGiftGap = TimeSpan::FromDays(1);

// Each day has its own saved entry, such as "dailyRewardType3" for day 3.
PersistedAt<int> TypeOfDay(int day) { return PersistedAt<int>("dailyRewardType" + std::to_string(day)); }
PersistedAt<int> CountOfDay(int day) { return PersistedAt<int>("dailyRewardCount" + std::to_string(day)); }

bool MustWait() {
  const auto updates = UpdateManager::instance;
  return (updates && updates->IsRewardDue()) || RoomPopups::IsAnyShowing();
}

/// Draws a gift other than the last one, unless that was shown and never claimed.
void Pick(const Persisted<int>& pick, const Persisted<bool>& claimed, int pool_size) {
  const int last = pick;
  // Covers a saved pick that no longer fits, as when the pool has become smaller.
  if (last < 0 || last >= pool_size) {
    pick = Random::Game().Range(0, pool_size);
  } else if (claimed) {
    // Steps on from the last pick by less than a full round, so it cannot land on it again: in a
    // pool of 5 with 3 last, steps of 1 to 4 give 4, 0, 1 and 2.
    pick = (last + Random::Game().Range(1, pool_size)) % pool_size;
  }
}

}  // namespace

void DailyRewardHandler::OnEnable() {
  if (AdsManager::IsTesting()) useLocalTime = true;
  buttonClicked = false;
  // The count serves as the day's index, so a saved value outside the calendar starts it over.
  if (GameConstants::DailyBonusCount < 0 || GameConstants::DailyBonusCount >= kDays) {
    GameConstants::DailyBonusCount = 0;
  }
  EnableInternetTime();
  // Runs once per save: later visits keep the collected count as it stands, even after the day's
  // index has wrapped to 0.
  if (!kCounterSeeded) dailyLoginCollectedCount = GameConstants::DailyBonusCount;
  kCounterSeeded = true;
  progressSlider->SetValue(static_cast<float>(dailyLoginCollectedCount));
}

void DailyRewardHandler::EnableInternetTime() {
  // Comes first because this method also runs again from the retry, and one check should replace
  // another and not join it.
  DisableInternetTime();
  calendar_ = StartTask(GetInternetTime());
}

Task DailyRewardHandler::GetInternetTime() {
  ResetScreen();
  rewardAvailable = false;
  amount = 1;
  if (GameConstants::DailyBonusCount == 0) GameConstants::UseNewDailyLoginSystem = true;

  auto now = co_await ServerTime();
  // The device's clock overrides the server's answer, and also fills in when there was none.
  if (useLocalTime) now = Clock::UtcNow();
  if (now) {
    currentDateTimeAll = now->ToLocalTime();
  } else {
    // The retry starts the whole check over later. This run still goes on below and marks the
    // login as done, so a failed request does not hold that flag back.
    Invoke("EnableInternetTime", ServerTime::kRetrySeconds, [this] { EnableInternetTime(); });
  }
  while (MustWait()) co_await Seconds(RoomPopups::kPollSeconds);
  if (!now || !IsDue()) {
    UIManager::instance->dailyLoginDone = true;
    co_return;
  }

  // Fixes the day for this showing. ScheduleNextGift counts on from this copy, so calling it twice
  // does not skip a day.
  currnetDailyBonus = GameConstants::DailyBonusCount;
  rewardAvailable = true;
  UIManager::instance->showPiggyAutomatic = false;
  co_await Open();
}

bool DailyRewardHandler::IsDue() const {
  // The next gift is due from the player's next midnight after the last claim, a moment kept in UTC: a clock
  // turned back waits for it, and turning it forth again to the same day gives nothing twice.
  const DateTime now = currentDateTimeAll.ToUniversalTime();
  return DateTimeHandler().GetDateTimeData(kNextGift, now, kGiftGap) <= now;
}

bool DailyRewardHandler::IsShowingDailyLogin() const {
  return IsLive() && (background->IsActive() || notificationReminder->IsActive());
}

void DailyRewardHandler::PickGifts() {
  if (IsLastDay()) {
    // One index picks from both lists, so the shorter sets the pool: with 5 and 4 gifts, only 0 to
    // 3 can be drawn.
    const auto pairs = std::min(dailyBonusReward1.size(), dailyBonusReward2.size());
    Pick(GameConstants::DailyBonusRandom2, GameConstants::DailyBonusCollected2, static_cast<int>(pairs));
  } else {
    Pick(GameConstants::DailyBonusRandom1, GameConstants::DailyBonusCollected1,
         static_cast<int>(dailyBonus.size()));
  }
  // The flags are set crosswise. The kind just drawn becomes unclaimed, so opening the calendar
  // again keeps the same gift, while the other kind becomes claimed, so its next turn draws a new
  // one.
  GameConstants::DailyBonusCollected1 = IsLastDay();
  GameConstants::DailyBonusCollected2 = !IsLastDay();
}

std::vector<DailyBonusData> DailyRewardHandler::PickedGifts() const {
  // Relies on PickGifts having stored a pick within the list, as at() throws on an index outside
  // it.
  if (!IsLastDay()) return {dailyBonus.at(GameConstants::DailyBonusRandom1)};
  const int pair = GameConstants::DailyBonusRandom2;
  return {dailyBonusReward1.at(pair), dailyBonusReward2.at(pair)};
}

void DailyRewardHandler::ScheduleNextGift() {
  DateTimeHandler storage;
  // The midnight is the player's own and is converted only for storage. If the check ran on Monday
  // at 15:00, the gift is due on Tuesday at 00:00 and the reminder at 15:00. Both count from the
  // time of that check, not from the moment of this call.
  storage.SetDateTimeData(kNextGift, (currentDateTimeAll.Date() + kGiftGap).ToUniversalTime());
  storage.SetDateTimeData(kNextReminder, currentDateTimeAll.ToUniversalTime() + kGiftGap);
  // After the last day the count wraps to 0 and the calendar begins again.
  GameConstants::DailyBonusCount = (currnetDailyBonus + 1) % kDays;
}

int DailyRewardHandler::GetRewardTypeForDay(int day) { return TypeOfDay(day); }

int DailyRewardHandler::GetRewardCountForDay(int day) { return CountOfDay(day); }

void DailyRewardHandler::SetCollectedReward(int day, int rewardType, int rewardCount) {
  TypeOfDay(day) = rewardType;
  CountOfDay(day) = rewardCount;
}

}  // namespace nestwell
