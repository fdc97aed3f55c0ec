/*
 * Plans local notifications for the time the player is away and clears them on return.
 * EnableNotification cancels what is pending, settles the texts and then schedules each reminder,
 * with waits taken from lives, fixed periods, the daily bonus and the deals. Which text comes next
 * is kept in saved counters: time moves those of the one-day and three-day reminders, while a
 * claimed day moves that of the bonus. At start-up the id of the notification that opened the game
 * is matched to an analytics event.
 */
#include "liveops/reminders/kest_notification_handler.h"

#include <fmt/core.h>

#include "base/analytics/events_helper.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "base/time/date_time_handler.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/random.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "platform/device/local_notifications.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

using Reminder = KestNotificationHandler::Reminder;
using enum Reminder;

constexpr const char* kChannel = "channel_id";
constexpr const char* kDefaultTitle = "Nestwell";
constexpr const char* kIntentData = R"({"title": "Notification 1", "data": "200"})";
constexpr const char* kMissYou = "We miss our awesome designer! Let's play!";
constexpr int kDealTexts = 3;

// A reminder with no entry here, such as DailyDeals, is logged when it opens the game but sends no
// event.
constexpr std::pair<Reminder, std::string_view> kTapEvents[] = {{LivesFull, "livesrefilltap01"},
                                                                {OneDay, "24hourtap01"},
                                                                {ThreeDays, "72hourtap01"},
                                                                {DailyBonus, "dailyloginbonustap01"}};

// An empty translation counts as missing, so a reminder still has words when its term is not
// there.
std::string TextOr(std::string_view key, std::string_view fallback) {
  const std::string text = DontDestroy::Translate(key);
  return text.empty() ? std::string(fallback) : text;
}

/// Only if the wait is still to come.
void Send(Reminder reminder, TimeSpan wait, std::string_view title_key, std::string text) {
  if (wait <= TimeSpan()) return;
  // The enum value serves as the notification id, from 21 for LivesFull to 25 for DailyDeals.
  // ReportOpeningNotification compares against the same numbers, so changing the enum's order
  // would misread reminders that are already scheduled.
  LocalNotifications::Send({.id = static_cast<int>(reminder),
                            .channel = kChannel,
                            .title = TextOr(title_key, kDefaultTitle),
                            .text = std::move(text),
                            .fireTime = Clock::Now() + wait,
                            .smallIcon = "small_icon",
                            .largeIcon = "large_icon",
                            .bigText = true,
                            .intentData = kIntentData});
}

/// A reminder whose texts take turns: the terms "<stem>Subtitle1" and so on, under "<stem>Title".
struct Rotating {
  Reminder reminder;
  std::string_view stem;
  int texts;
  // This refers to the saved counter itself, so a constant Rotating can still move the player's
  // turn on.
  const Persisted<int>& turn;
  std::string_view defaultText;

  // A saved turn outside the texts reads as 0, which keeps the term number valid if the count of
  // texts shrinks.
  int Turn() const { return turn >= 0 && turn < texts ? turn.Get() : 0; }
  // With three texts the turns run 0, 1, 2, 0; a value out of range also goes back to 0.
  void Advance() const { turn = turn >= 0 && turn < texts - 1 ? turn + 1 : 0; }

  /// Takes the next text if this one has had the time to be shown.
  void AdvanceAfter(TimeSpan wait) const {
    DateTimeHandler storage;
    const std::string id = fmt::format("{}Subtitle", stem);
    const DateTime now = Clock::UtcNow();
    // The stored moment is when the current text falls due, and it has to be compared before the
    // next line moves it. For a one-day reminder due on Tuesday at noon, a call at eleven keeps
    // the text and moves the moment to Wednesday at eleven; a call at one takes the next text.
    if (storage.GetDateTimeData(id, now, wait) <= now) Advance();
    storage.SetDateTimeData(id, now + wait);
  }

  void SendIn(TimeSpan wait) const {
    // Turns count from 0 but the terms from 1, so turn 0 uses "<stem>Subtitle1".
    Send(reminder, wait, fmt::format("{}Title", stem),
         TextOr(fmt::format("{}Subtitle{}", stem, Turn() + 1), defaultText));
  }
};

constexpr TimeSpan kDay = TimeSpan::FromDays(1);
constexpr TimeSpan kThreeDays = TimeSpan::FromDays(3);
constexpr Rotating kOneDayReminder{OneDay, "oneDayNotification", 2, GameConstants::OneDaysubtitleKeyNumber,
                                   "Lots of rooms waiting to be decorated! Time to play!"};
constexpr Rotating kThreeDayReminder{ThreeDays, "threeDayNotification", 2,
                                     GameConstants::ThreeDaysubtitleKeyNumber, kMissYou};
constexpr Rotating kBonusReminder{DailyBonus, "dailyBonusNotification", 3,
                                  GameConstants::DailyBonusSubtitleKeyNumber, kMissYou};

void SendLivesReminder() {
  const auto seconds = static_cast<double>(EnergyManager::Instance->NotificationDuration());
  Send(LivesFull, TimeSpan::FromSeconds(seconds), "energyNotificationTitle",
       TextOr("energyNotificationSubtitle", "Lives refilled! Time to play!"));
}

void SendDealsReminder() {
  const auto offers = DailyRewardsManager::instance;
  if (!offers) return;
  // The upper bound is not drawn, so the added 1 lets the third text come up.
  const int text = Random::Cosmetic().Range(1, kDealTexts + 1);
  Send(DailyDeals, offers->timeToRefreshRewards, "energyNotificationTitle",
       TextOr(fmt::format("dailyDealsNotification{}", text), kMissYou));
}

void OnNotificationReceived(const LocalNotifications::Notification& shown) {
  Log::Info("notification {} \"{}\" \"{}\" on {}", shown.id, shown.title, shown.text, shown.channel);
}

}  // namespace

void KestNotificationHandler::OnCreate() {
  ClaimInstance(Instance);
  // Reminders left from the last absence are cleared as soon as the game is back.
  DisableNotification();
  LocalNotifications::SetReceivedHandler(OnNotificationReceived);
}

void KestNotificationHandler::OnStart() {
  useLocalTime = AdsManager::IsTesting();
  EnableInternetTime();
  GetLocalizedText();
}

void KestNotificationHandler::OnLateUpdate() { LocalNotifications::DeliverDue(); }

void KestNotificationHandler::DisableNotification() { LocalNotifications::CancelAll(); }

void KestNotificationHandler::EnableNotification() {
  // Cancelling comes before the check of the player's switch, so switching reminders off also
  // removes pending ones. It also lets a loss of focus followed by quitting schedule a single set.
  DisableNotification();
  if (!GameConstants::Notification || !EnergyManager::Instance) return;
  // This has to run before the reminders are sent, because SendIn reads the turn that it settles.
  GetLocalizedText();
  LocalNotifications::RegisterChannel({kChannel, "Default Channel", "Generic notifications", true});
  SendLivesReminder();
  kOneDayReminder.SendIn(kDay);
  kThreeDayReminder.SendIn(kThreeDays);
  SetDailyLoginNotification();
  SendDealsReminder();
}

void KestNotificationHandler::GetLocalizedText() {
  kOneDayReminder.AdvanceAfter(kDay);
  kThreeDayReminder.AdvanceAfter(kThreeDays);
  // Storing the turn that was read replaces a value out of range with 0. Time does not move this
  // reminder on; UpdateDailyBonusKeyValue does.
  kBonusReminder.turn = kBonusReminder.Turn();
}

void KestNotificationHandler::SetDailyLoginNotification() const {
  if (!HasTimeFromInternet) return;
  const DateTime due = DateTimeHandler().GetDateTimeData(kBonusReminder.stem, InternetDateTime, kDay);
  // Only the rest of the day is waited for: a bonus due in five hours is announced in five hours,
  // and one already due gives no positive wait, so Send drops it.
  kBonusReminder.SendIn(due - InternetDateTime);
}

void KestNotificationHandler::UpdateDailyBonusKeyValue() { kBonusReminder.Advance(); }

void KestNotificationHandler::ReportOpeningNotification() {
  const auto id = LocalNotifications::OpenedBy();
  if (!id) return;
  Log::Info("notificationReceivedEvent native {}", *id);
  for (const auto& [reminder, event] : kTapEvents) {
    if (static_cast<int>(reminder) == *id) EventsHelper::LogEventGA(event);
  }
}

}  // namespace nestwell
