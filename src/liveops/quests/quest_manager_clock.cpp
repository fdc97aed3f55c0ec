#include "base/saves/game_constants.h"
#include "base/time/server_time.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_manager.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

constexpr int kDaysPerWeek = 7;

void Fold(const Persisted<bool>& flag, QuestManager::AllQuests quest) {
  if (!flag) return;
  flag = false;
  QuestManager::AddProgressForTask(quest, 1);
}

}  // namespace

void QuestManager::EnableInternetTime() {
  if (!instance) return;
  instance->DisableInternetTime();
  instance->CancelInvoke("EnableInternetTime");
  instance->clock_ = instance->StartTask(instance->GetInternetTime());
}

void QuestManager::TriggerAtLevel() {
  if (GameConstants::Level >= GameConstants::levelToStartQuests - 1) EnableInternetTime();
}

Task QuestManager::GetInternetTime() {
  const auto fetched = co_await ServerTime();
  receivedTimeFromInternet = fetched || useLocalTime;
  if (!receivedTimeFromInternet) {
    Invoke("EnableInternetTime", ServerTime::kRetrySeconds, EnableInternetTime);
    co_return;
  }

  currentDateTime = useLocalTime ? Clock::Now() : *fetched;
  const DateTime today = currentDateTime.Date();
  FoldPendingFlags();
  CheckWeek();
  if (IsNewDay(today) && !StartDay(today)) co_return;

  co_await CountDown();
  if (IsNewDay(today.AddDays(1)) && !StartDay(today.AddDays(1))) co_return;
  if (today.DayOfWeek() == Weekday::Sunday) ResetWeeklyQuests();
  EnableInternetTime();
}

// Only a later day than the quests' own brings new quests: a clock turned back keeps them, and turning it
// forth again to their day gives none.
bool QuestManager::IsNewDay(DateTime day) {
  const auto quests_day = SaneTime::Scheduled(DateTime::Parse(DailyQuestStartDate.Get()), day, TimeSpan());
  return !quests_day || *quests_day < day;
}

Task QuestManager::CountDown() {
  TimeSpan left = currentDateTime.Date().AddDays(1) - currentDateTime;
  for (; left > TimeSpan(); left -= TimeSpan::FromSeconds(1)) {
    remainingTimeForDailyQuest = FormatCountdown(left);
    dailyQuestTimeLeft = left;
    co_await Seconds(1);
  }
}

// Purchases and ads take the focus away, and with it the time, so they leave a flag instead of reporting.
void QuestManager::FoldPendingFlags() {
  Fold(GameConstants::inappDoneForQuest, AllQuests::MAKE_IN_APP_PURCHASE);
  Fold(GameConstants::WatchedAdForQuest, AllQuests::WATCH_AD_FOR_2X_REWARD);
  Fold(GameConstants::buy3HeadstartBoostersAtOnce, AllQuests::PURCHASE_3_HEADSTART_BOOSTERS);
  if (const int boosters = GameConstants::purchaseMagicalBoosters; boosters > 0) {
    AddProgressForTask(AllQuests::PURCHASE_MAGICAL_BOOSTER, boosters);
    AddProgressForTask(AllQuests::PURCHASE_BOOSTER, boosters);
    GameConstants::purchaseMagicalBoosters = 0;
  }
}

void QuestManager::CheckWeek() const {
  // The Sunday that ends a week is never more than a week ahead; one further ahead is no week at all.
  const auto last_day = SaneTime::Scheduled(DateTime::Parse(WeeklyhQuestStartDate.Get()), currentDateTime,
                                            TimeSpan::FromDays(kDaysPerWeek));
  if (!last_day || (*last_day - currentDateTime).Days() < 0) ResetWeeklyQuests();
  // A clock turned back does not bring the week's end forward.
  const DateTime sunday = GetNextWeekday(currentDateTime.Date(), Weekday::Sunday);
  WeeklyhQuestStartDate = (last_day ? SaneTime::Latest(*last_day, sunday) : sunday).ToString();
}

bool QuestManager::StartDay(DateTime date) {
  GameConstants::CurrentQuestVersion = kLatestVersion;
  if (questVersion == kLatestVersion) {
    DailyQuestStartDate = date.ToString();
    GenerateTodaysQuests();
    return true;
  }
  if (nextQuestManager) {
    instance = nullptr;
    nextQuestManager->Instantiate();
    GetNode().Destroy();
  }
  return false;
}

DateTime QuestManager::GetNextWeekday(DateTime start, Weekday weekday) {
  const int ahead = static_cast<int>(weekday) - static_cast<int>(start.DayOfWeek());
  return start.AddDays((ahead + kDaysPerWeek) % kDaysPerWeek);
}

}  // namespace nestwell
