/*
 * Keeps the reminders in a list in memory and notes each step in the journal. No timer runs here:
 * a reminder is shown only when DeliverDue is called at or after its time, and it then leaves the
 * list and goes to the handler, if one is set.
 */
#include "platform/device/local_notifications.h"

#include <algorithm>
#include <utility>

#include "platform/services/journal.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

namespace nestwell::LocalNotifications {
namespace {

constexpr const char* kJournal = "notifications";

// Holds at most one reminder for each id, because Send removes the old one first.
std::vector<Notification> scheduled;
std::function<void(const Notification&)> received;

}  // namespace

void RegisterChannel(const Channel& channel) {
  Journal::Append(kJournal, {{"action", "channel"},
                             {"id", channel.id},
                             {"name", channel.name},
                             {"description", channel.description},
                             {"high_importance", channel.highImportance}});
}

void Send(const Notification& notification) {
  // The replacement goes to the end: after sending ids 1, 2 and 1 again, the order is 2, 1.
  std::erase_if(scheduled, [&](const Notification& other) { return other.id == notification.id; });
  scheduled.push_back(notification);
  Journal::Append(kJournal, {{"action", "schedule"},
                             {"id", notification.id},
                             {"channel", notification.channel},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"fire_time", notification.fireTime.ToString()},
                             {"small_icon", notification.smallIcon},
                             {"large_icon", notification.largeIcon},
                             {"big_text", notification.bigText},
                             {"data", notification.intentData}});
}

void CancelAll() {
  scheduled.clear();
  Journal::Append(kJournal, {{"action", "cancel_all"}});
}

const std::vector<Notification>& Scheduled() { return scheduled; }

void DeliverDue() {
  const auto is_due = [](const Notification& each) { return each.fireTime <= Clock::Now(); };
  // The search starts afresh each round, since the handler may send or cancel reminders and so
  // invalidate any iterator. Those due are shown in the order of the list, not of their times.
  for (auto due = std::ranges::find_if(scheduled, is_due); due != scheduled.end();
       due = std::ranges::find_if(scheduled, is_due)) {
    // Moved out and erased before the handler runs, so the handler no longer finds it among the
    // scheduled and may send the same id again.
    const Notification shown = std::move(*due);
    scheduled.erase(due);
    Journal::Append(kJournal,
                    {{"action", "show"}, {"id", shown.id}, {"title", shown.title}, {"text", shown.text}});
    if (received) received(shown);
  }
}

void SetReceivedHandler(std::function<void(const Notification&)> handler) { received = std::move(handler); }

std::optional<int> OpenedBy() {
  const int id = Settings::GetInt("notifications.opened_by");
  // Zero stands for "not opened by a notification", so a reminder with the id 0 cannot be
  // reported.
  return id != 0 ? std::optional(id) : std::nullopt;
}

}  // namespace nestwell::LocalNotifications
