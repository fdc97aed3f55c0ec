#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

/// Reminders that the system shows at a set time. The desktop keeps them while the game runs, and writes to
/// the journal "notifications" what is scheduled, shown and cancelled.
namespace nestwell::LocalNotifications {

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  bool highImportance = false;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  /// By the device's clock.
  DateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
  bool bigText = false;
  std::string intentData;
};

void RegisterChannel(const Channel& channel);
/// Replaces one of the same id.
void Send(const Notification& notification);
/// Both what is scheduled and what is displayed.
void CancelAll();
/// In the order they were sent.
const std::vector<Notification>& Scheduled();

/// Shows those whose time has come, and tells the handler of each.
void DeliverDue();
void SetReceivedHandler(std::function<void(const Notification&)> handler);

/// The id of the one whose tap opened the game: on the desktop, the setting "notifications.opened_by".
std::optional<int> OpenedBy();

}  // namespace nestwell::LocalNotifications
