#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/deals/deals_info.h"
#include "engine/core/component.h"

namespace nestwell {

/// Runs the chain of time-limited deals, one at a time. A deal waits some launches, is flagged, starts its
/// clock when the deal screen next opens, expires, and cools down before the next may begin. Half-price deals
/// come round again; between two dates the event chain stands in for the regular one.
class SpecialDeals : public Component {
 public:
  /// Day, month, year.
  using Date = std::array<int, 3>;

  static inline Ref<SpecialDeals> instance;

  /// Regular deals last minutes, not days.
  bool isTestMode = false;
  /// The time left of the current deal, "01:23:59:59"; negative once it has expired.
  std::string status;
  TimeSpan timeLeft;
  std::vector<DealsInfo> allDeals;
  int currentDealNumber = 0;
  /// Stays on for the rest of the run.
  bool dealEventsOn = false;
  /// The window runs from the midnight that begins the one to the midnight that begins the other.
  Date eventStartDate{}, eventEndDate{};
  std::vector<DealsInfo> eventDeals;
  int currentEventDealNumber = 0;
  /// One run counts one launch, or flags one deal.
  bool countedLaunch = false;

  /// Moves the chain on, unless a room's completion has the screen.
  void ProcessDeals();
  /// Flags the first deal of the active chain that has not started, whatever the argument.
  void StartDeal(int dealNumber = 0);
  /// Starts the current deal's clock.
  void StartDealReal();

  /// Make that deal current and bring its expiry, its cool-down and `status` up to date.
  void GetDealStatus(int dealNumber);
  void GetEventDealStatus(int dealNumber);
  void RefreshStatus();
  /// Of the deal that is running, or -1.
  int GetCurrentDealNumber() const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShortenDeals();
  void CompleteLoop();
  bool IsEventOpen() const;
  void CountLaunch(const DealsInfo& deal, int number);
  /// Whether it has time left; none unless it has started.
  std::optional<bool> UpdateStatus(const std::vector<DealsInfo>& chain, int number);
};

/// Marks the node that holds the deals' components.
class DealsManager : public Component {};

}  // namespace nestwell
