#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "liveops/events/event_data.h"

namespace nestwell {

/// The schedule of timed events. It reads their list once a run, picks by the server's time the one that is
/// running or else the one that starts soon, and keeps each one's progress. It also times the unlimited lives
/// that events give. The static operations are safe without an instance.
class DynamicEvents : public Component {
 public:
  static constexpr const char* kDataPath = "KestrelForge/Test/EventsData.json";
  static constexpr const char* kDatePath = "KestrelForge/Test/DateTime.txt";

  static inline Ref<DynamicEvents> instance;
  // An event has become the current one, or ended; has come near, or has begun from near.
  static inline Signal<> Success;
  static inline Signal<> OnEnd;
  static inline Signal<> SuccessNearby;
  static inline Signal<> OnEndNearby;

  /// Off, there are never any events.
  bool activeEvents = true;
  /// Off, the built-in list is used. The setting "events.built_in" switches it off.
  bool onlineData = true;
  /// Takes the time from the content server's date file. The setting "events.date_file" switches it on.
  bool useLocalServerDateTime = false;
  /// Takes the device's time instead, though the network must still answer.
  bool useLocalTime = false;

  /// The list of events was obtained.
  bool isOnline = false;
  bool receivedTimeFromInternet = false;
  /// In UTC.
  DateTime currentInternetTime;
  std::vector<EventData> eventsData;
  EventData currentEvent;
  EventData nearbyEvent;
  bool eventIsRunning = false;
  bool eventIsNearby = false;

  /// The main level, which decides what is offered.
  int currentLevel = 0;
  /// Levels won in the current event, and how many of them its screen has shown.
  int completedLevels = 0;
  int lastCompletedLevels = 0;
  // The face that the event screen opens on: before a level, or after one.
  bool showIntro = false;
  bool showWin = false;
  /// The event's time ran out during a level; it ends when the player leaves that.
  bool forceEndEvent = false;

  bool unlimitedHeartsRunning = false;
  TimeSpan remainingUnlimitedLivesTimer;

  // The schedule (dynamic_events.cpp)

  static bool IsRunning();
  static bool IsRunning(std::string_view event_name);
  /// The time until the current event ends; also ends it when that has passed. None without a time.
  std::optional<TimeSpan> GetRemainingTime();
  /// The same until the nearby event starts; also starts it.
  std::optional<TimeSpan> GetNearbyEventTime();
  /// Ends an event whose end has waited for a level to be left.
  static void ForceEndEvent();

  // The player's part in an event (dynamic_events_progress.cpp)

  // Saved for each event; 0 without one.
  int EventAccepted() const;
  int EventComplete() const;
  int EventClickedCurrent() const;
  int EventClickedNearby() const;
  void SetEventComplete(int value);
  void SetEventClickedCurrent(int value);
  void SetEventClickedNearby(int value);
  /// For the step at that position; 0 when there is none.
  int GetRewardAccepted(int levelNum) const;
  void AcceptReward(int levelNum, int value);
  void AcceptEvent();

  /// For the level scene as it starts: lays the running event's intro over it.
  static void ShowIntro();
  /// For a session as it starts: notes whether it counts for the running event.
  static void NoteLevelStart();
  /// For the save of a won level, once the level counter has moved: counts the win and pays its step.
  static void CountWin();
  /// For the end page of a level: lays the event's progress over it.
  static void FinishLevel(bool won);
  /// For leaving the level scene: forgets an event that has been completed.
  static void DropCompletedEvent();
  /// For the win page's next button: false unless the level was the Gift Box event's own.
  static bool StartNextGiftBoxLevel();
  /// Starts the Gift Box event's next level, unless its steps are behind the player.
  void PlayGiftBoxLevel();

  // Rewards (dynamic_events_rewards.cpp)

  /// What the current event gives this player at that many wins.
  std::vector<EventPrize> PrizesAt(int wins) const;
  /// Pays that, once, and completes the event if it was its last gift.
  void PayStep(int wins);

  // Unlimited lives, by the device's clock (dynamic_events_lives.cpp)

  void StartUnlimitedLives(int timeInHours);
  /// Empty once they have run out, which also ends them.
  std::string GetTimeRemainingUnlimitedLives();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  bool CoversThisLevel() const;
  void OnStart() override;

  Task GetInternetTime();
  void TryGetTimeDelayed() { StartTask(GetInternetTime()); }
  void AddTime();
  Task ProcessJson();
  void FindRunningEvent();
  void FindNearbyEvent();
  void EndEvent();

  void LoadProgress();
  /// Halves the wait for a life, if the current event does that and has been accepted.
  void ApplyDoubleHearts() const;
  void Pay(const EventPrize& prize);
  void Complete();

  bool callOnce = false;
  bool shouldBeChecking = true;
  bool checkedEndTime = false;
  DateTime endTime;

  /// A win was counted, and its end page is still to come.
  bool win_to_show_ = false;
};

}  // namespace nestwell
