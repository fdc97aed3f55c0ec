#pragma once

#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// Decides whether the piggy bank is on offer. It fills with won levels, is sold whole, and then rests; the
/// server can close it, with a period of grace.
class PiggyBankManager : public Component {
 public:
  static constexpr int kCapacity = 600;
  static constexpr int kLeastForSale = 400;
  /// How long a bank that the server closes stays open.
  static constexpr TimeSpan kGrace = TimeSpan::FromHours(48);

  static inline Ref<PiggyBankManager> instance;
  static inline bool isPiggyBankOn = false;

  /// The end of the grace period, in UTC, while `timerEnabled`.
  DateTime endDateTime;
  TimeSpan remainingTime;
  bool timerEnabled = false;

  /// Brings `isPiggyBankOn` up to date. It works without an instance too.
  static void ProcessPiggyBank();

  /// What it holds; wins may have stored more than fits.
  static int Gems();
  /// Pays out a bought piggy bank and lets it rest. Gives the number of gems.
  static int Sell();

 private:
  void OnCreate() override;
  void OnStart() override { ProcessPiggyBank(); }
  void OnUpdate() override;
};

}  // namespace nestwell
