#pragma once

#include <string>
#include <string_view>

#include "base/time/network_clock.h"
#include "platform/saves/persisted.h"

namespace nestwell {

/// Schedules the reminders to come back whenever the player leaves the game, and cancels them all when the
/// player is there. Their texts are translated as they are scheduled, and vary from one absence to the next.
class KestNotificationHandler : public NetworkClock {
 public:
  enum class Reminder { LivesFull = 21, OneDay, ThreeDays, DailyBonus, DailyDeals };

  // Saves may hold these, but the reminders have fixed ids.
  static constexpr Persisted<int> energyNotificationId{"energyNotificationId"};
  static constexpr Persisted<int> oneDayNotificationId{"oneDayNotificationId"};
  static constexpr Persisted<int> threeDayNotificationId{"threeDayNotificationId"};

  static inline Ref<KestNotificationHandler> Instance;

  /// Schedules afresh, unless the player has switched reminders off.
  void EnableNotification();
  static void DisableNotification();
  /// For a claimed calendar day: the next reminder of it takes the next text.
  static void UpdateDailyBonusKeyValue();

  /// For the start-up: reports the reminder that opened the game, if one did.
  static void ReportOpeningNotification();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnFocus(bool focused) override { focused ? DisableNotification() : EnableNotification(); }
  /// A window is closed without first losing the focus.
  void OnQuit() override { EnableNotification(); }

  /// Settles which of its texts each reminder is to have.
  static void GetLocalizedText();
  void SetDailyLoginNotification() const;
};

/// A marker that older scenes carry. It has no effect.
class Notifications : public Component {};

}  // namespace nestwell
