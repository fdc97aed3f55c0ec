/*
 * Finds out the time and the list of events, and decides which event runs and which is near.
 * OnStart() sets off a chain: get the time, read the list, look for a running event, and only
 * without one look for a near one. From then on a one-second tick moves the clock, and nothing
 * here watches the end times: the event ends, or the near one starts, when a screen asks for the
 * time left. Each change is sent out as a signal, on which the screens redraw.
 */
#include "liveops/events/dynamic_events.h"

#include <algorithm>
#include <utility>

#include "base/saves/game_constants.h"
#include "base/time/server_time.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/schema.h"
#include "liveops/events/events_manager.h"
#include "liveops/level_screen.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

// 256 << 10 is 262,144 bytes, the limit for the reply with the date as well as the one with the
// events.
constexpr Http::Limits kLimits{.bytes = std::size_t{256} << 10};
constexpr double kProcessDelay = 0.1;
constexpr TimeSpan kNearby = TimeSpan::FromDays(3);
constexpr int kUsualMinutesPerLife = 30;

/// Faster lives are nothing to a player who has bought lives for good.
bool IsPointless(const EventData& event) {
  return event.eventName == EventNames::kDoubleHearts && GameConstants::HeartForeverPurchased == 1;
}

bool HasInterruptedLevel(const EventData& event) {
  // The answer is stored under a key made by the event itself, so accepting one event does not
  // count for another.
  return event.eventName == EventNames::kGiftBox && Prefs::GetInt(event.Key("EventAccepted")) == 1 &&
         EventsManager::HasInterruptedLevel();
}

}  // namespace

// The level is put right even with events off, so that a switch on the server cannot cost progress.
void DynamicEvents::OnStart() {
  if (GameConstants::Level < GameConstants::OriginalLevel)
    GameConstants::Level = GameConstants::OriginalLevel;
  // Taken once here; the minimum levels of the events are checked against this copy.
  currentLevel = GameConstants::Level;
  if (!activeEvents) return;
  // The settings can only turn these switches one way: off for online data, on for the date file.
  // Otherwise the scene's values stand.
  if (Settings::GetBool("events.built_in")) onlineData = false;
  if (Settings::GetBool("events.date_file")) useLocalServerDateTime = true;
  StartTask(GetInternetTime());
  GetTimeRemainingUnlimitedLives();
}

Task DynamicEvents::GetInternetTime() {
  std::optional<DateTime> now;
  if (useLocalServerDateTime) {
    const Http::Request request = Http::Get(ContentServer::Url(kDatePath), kLimits);
    co_await Until([&request] { return request.IsDone(); });
    // A failed request and a date that cannot be read both leave the time empty, and so both lead
    // to the retry below.
    if (request.Succeeded()) now = SaneTime::ParseUtc(request.Body());
    if (now) Log::Info("local net time {}", request.Body());
  } else {
    now = co_await ServerTime();
  }

  receivedTimeFromInternet = now.has_value();
  if (!now) {
    Invoke("TryGetTimeDelayed", ServerTime::kRetrySeconds, [this] { TryGetTimeDelayed(); });
    co_return;
  }
  // The device's clock replaces only the value. A time from the network must still have arrived to
  // get this far.
  currentInternetTime = useLocalTime ? Clock::Now() : now->ToUniversalTime();
  // A later success only corrects the clock. A second ticker would add two seconds for each one
  // that passes, and the list would be read again.
  if (std::exchange(callOnce, true)) co_return;
  InvokeRepeating("AddTime", 1, 1, [this] { AddTime(); });
  co_await ProcessJson();
}

void DynamicEvents::AddTime() {
  currentInternetTime = currentInternetTime.AddSeconds(1);
  if (unlimitedHeartsRunning) GetTimeRemainingUnlimitedLives();
}

Task DynamicEvents::ProcessJson() {
  std::string jsonString;
  if (onlineData) {
    const Http::Request request = Http::Get(ContentServer::Url(kDataPath), kLimits);
    co_await Until([&request] { return request.IsDone(); });
    // Leaves before isOnline is set, and without looking for any event.
    if (!request.Succeeded()) co_return Log::Warning("ERROR: {}", request.Error().value_or(""));
    jsonString = request.Body();
  } else {
    jsonString = Resources::Read("data/EventsData.json").value_or("");
  }
  isOnline = true;

  co_await Seconds(kProcessDelay);
  eventsData = ParseEvents(jsonString);
  FindRunningEvent();
  if (!eventIsRunning) FindNearbyEvent();
}

// Of several that are running, the last stays current.
void DynamicEvents::FindRunningEvent() {
  for (const EventData& event : eventsData) {
    // Strict at both ends: an event that starts at 12:00:00 is not yet on at that very second, but
    // is at 12:00:01.
    const bool is_on = event.startDateTime < currentInternetTime && currentInternetTime < event.endDateTime;
    if (!is_on || currentLevel < event.minRequiredLevel) continue;
    if (HasInterruptedLevel(event)) GameConstants::eventFolderName = "GiftBoxEvent";
    if (IsPointless(event)) return;

    eventIsRunning = true;
    currentEvent = event;
    if (EventComplete() == 1) return DropCompletedEvent();
    // Loaded before the signal goes out, since the event screen reads the completed levels as soon
    // as it hears it.
    LoadProgress();
    Success.Emit();
    ApplyDoubleHearts();
  }
}

void DynamicEvents::FindNearbyEvent() {
  for (const EventData& event : eventsData) {
    const TimeSpan wait = event.startDateTime - currentInternetTime;
    // Near means more than zero and less than three days away. A start in two days counts; one in
    // exactly three days, or one that has passed, does not.
    if (wait <= TimeSpan() || wait >= kNearby || currentLevel < event.minRequiredLevel) continue;
    if (IsPointless(event)) return;
    eventIsNearby = true;
    nearbyEvent = event;
    SuccessNearby.Emit();
  }
}

bool DynamicEvents::IsRunning() { return instance && instance->eventIsRunning; }

bool DynamicEvents::IsRunning(std::string_view event_name) {
  return IsRunning() && instance->currentEvent.eventName == event_name;
}

std::optional<TimeSpan> DynamicEvents::GetRemainingTime() {
  // Without a network time there is nothing to compare with, so the caller gets no value instead
  // of a zero.
  if (!receivedTimeFromInternet) return std::nullopt;
  const TimeSpan left = currentEvent.endDateTime - currentInternetTime;
  // Reading the time is what ends the event. The caller still gets zero, never a negative time.
  if (left < TimeSpan() && eventIsRunning) EndEvent();
  return std::max(left, TimeSpan());
}

void DynamicEvents::EndEvent() {
  if (IsRunning(EventNames::kDoubleHearts) && EnergyManager::Instance) {
    // Puts the wait for a life back to 30 minutes.
    EnergyManager::Instance->energyUpdateTimeInMinutes = kUsualMinutesPerLife;
  }
  forceEndEvent = true;
  // While a level is shown the event goes on counting as running, and the flag set above waits for
  // a later call of ForceEndEvent().
  if (!LevelScreen::Shown()) return ForceEndEvent();
  if (!GameConstants::eventFolderName.empty()) LevelScreen::OfferOnlyExit();
}

void DynamicEvents::ForceEndEvent() {
  // Takes the flag down as it reads it, so a call does nothing unless EndEvent() has asked for it,
  // and one request sends one signal.
  if (!instance || !std::exchange(instance->forceEndEvent, false)) return;
  // Sent while eventIsRunning is still true, so a listener that needs to know the event is over
  // must not ask the flag.
  OnEnd.Emit();
  instance->eventIsRunning = false;
}

std::optional<TimeSpan> DynamicEvents::GetNearbyEventTime() {
  if (!receivedTimeFromInternet) return std::nullopt;
  const TimeSpan wait = nearbyEvent.startDateTime - currentInternetTime;
  if (wait < TimeSpan() && eventIsNearby) {
    OnEndNearby.Emit();
    eventIsNearby = false;
    // If another event is already running it stays current, and the near one is only taken off the
    // badge.
    if (!std::exchange(eventIsRunning, true)) {
      // The near event moves over and leaves an empty one behind. The wait was worked out before
      // this, so the result below is still zero.
      currentEvent = std::exchange(nearbyEvent, {});
      LoadProgress();
      Success.Emit();
    }
  }
  return std::max(wait, TimeSpan());
}

void DynamicEvents::Describe(Schema& schema) {
  schema.Field("activeEvents", activeEvents);
  schema.Field("onlineData", onlineData);
  schema.Field("useLocalServerDateTime", useLocalServerDateTime);
  schema.Field("useLocalTime", useLocalTime);
}

}  // namespace nestwell
