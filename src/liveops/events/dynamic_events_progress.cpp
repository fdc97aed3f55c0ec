/*
 * Keeps the player's part in an event in Prefs, under keys that the event itself supplies, and
 * moves it along as levels are played. NoteLevelStart marks a level at its start, CountWin saves a
 * win and pays its step, and FinishLevel lays the event screen over the end page. The win_to_show_
 * flag carries CountWin's verdict to FinishLevel, so for a won level CountWin must run first.
 */
#include <iterator>
#include <utility>

#include "base/saves/game_constants.h"
#include "economy/lives/energy_manager.h"
#include "engine/scene/scenes.h"
#include "liveops/event_screens/events_dialog.h"
#include "liveops/event_screens/ui.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/events_manager.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr int kDoubleHeartsMinutesPerLife = 15;

// Without an event there is no key, so this gives 0 and Write does nothing; callers need no check
// of their own.
int Read(const EventData& event, std::string_view suffix) {
  return event ? Prefs::GetInt(event.Key(suffix)) : 0;
}

void Write(const EventData& event, std::string_view suffix, int value) {
  if (event) Prefs::SetInt(event.Key(suffix), value);
}

bool HasStep(const EventData& event, int step) { return step >= 0 && step < std::ssize(event.eventRewards); }

// The claim is keyed by the step's number of wins, not its position: a step at 3 wins gives
// "3RewardAccepted". Steps can change places in the list without losing their claims. The step
// must be in range, as HasStep tells.
std::string StepSuffix(const EventData& event, int step) {
  return std::to_string(event.eventRewards[step].rewardAtLevel) + "RewardAccepted";
}

void ShowEventScreen(DynamicEvents& events, bool after_level) {
  events.showIntro = !after_level;
  events.showWin = after_level;
  Scenes::Load(UI::kScene, LoadMode::Additive);
}

}  // namespace

int DynamicEvents::EventAccepted() const { return Read(currentEvent, "EventAccepted"); }

int DynamicEvents::EventComplete() const { return Read(currentEvent, "EventComplete"); }

int DynamicEvents::EventClickedCurrent() const { return Read(currentEvent, "EventClickedCurrent"); }

int DynamicEvents::EventClickedNearby() const { return Read(nearbyEvent, "EventClickedNearby"); }

void DynamicEvents::SetEventComplete(int value) { Write(currentEvent, "EventComplete", value); }

void DynamicEvents::SetEventClickedCurrent(int value) { Write(currentEvent, "EventClickedCurrent", value); }

void DynamicEvents::SetEventClickedNearby(int value) { Write(nearbyEvent, "EventClickedNearby", value); }

int DynamicEvents::GetRewardAccepted(int levelNum) const {
  return HasStep(currentEvent, levelNum) ? Read(currentEvent, StepSuffix(currentEvent, levelNum)) : 0;
}

void DynamicEvents::AcceptReward(int levelNum, int value) {
  if (HasStep(currentEvent, levelNum)) Write(currentEvent, StepSuffix(currentEvent, levelNum), value);
}

void DynamicEvents::LoadProgress() { completedLevels = lastCompletedLevels = Read(currentEvent, ""); }

void DynamicEvents::AcceptEvent() {
  const auto badge = UIManager::instance ? UIManager::instance->Get<EventsDialog>() : nullptr;
  // Asked before the write below, after which the event would already read as accepted.
  if (badge && EventAccepted() != 1) badge->AnimateStartButton();
  Write(currentEvent, "EventAccepted", 1);
  Log::Info("event accepted {}", EventAccepted());
  if (badge) badge->Refresh();
  if (currentEvent.eventName == EventNames::kDoubleHearts && EnergyManager::Instance) {
    EnergyManager::Instance->ClampTimer(kDoubleHeartsMinutesPerLife);
  }
  ApplyDoubleHearts();
}

void DynamicEvents::ApplyDoubleHearts() const {
  if (currentEvent.eventName != EventNames::kDoubleHearts || EventAccepted() != 1) return;
  if (EnergyManager::Instance)
    EnergyManager::Instance->energyUpdateTimeInMinutes = kDoubleHeartsMinutesPerLife;
  if (UIManager::instance) UIManager::instance->UpdateLifeBar(true);
}

void DynamicEvents::ShowIntro() {
  if (!IsRunning() || IsRunning(EventNames::kDoubleHearts) || instance->EventComplete() == 1) return;
  ShowEventScreen(*instance, /*after_level=*/false);
}

void DynamicEvents::NoteLevelStart() {
  // The Gift Box event has levels of its own, so a main level played meanwhile is not marked for
  // it.
  const bool beside_the_event = IsRunning(EventNames::kGiftBox) && GameConstants::isPlayingEventLevel != 1;
  if (IsRunning() && !beside_the_event) GameConstants::StartedLevelWhenEventWasRunning = 1;
}

bool DynamicEvents::CoversThisLevel() const {
  const bool accepted = eventIsRunning && EventAccepted() == 1;
  // A level marked at its start still counts after eventIsRunning has turned false, or if the
  // event was not accepted, as long as the event is not complete.
  const bool started_in_it = GameConstants::StartedLevelWhenEventWasRunning == 1 && EventComplete() != 1;
  return currentEvent && (accepted || started_in_it);
}

void DynamicEvents::CountWin() {
  if (!instance) return;
  DynamicEvents& events = *instance;
  events.currentLevel = GameConstants::Level;
  // Settled before PayStep, which can complete the event and so change the answer.
  events.win_to_show_ = events.CoversThisLevel();
  if (!events.win_to_show_) return;
  events.completedLevels = Read(events.currentEvent, "") + 1;
  Write(events.currentEvent, "", events.completedLevels);
  events.PayStep(events.completedLevels);
}

void DynamicEvents::FinishLevel(bool won) {
  if (!instance) return;
  // A win takes the stored verdict and clears it, so one win opens the screen once; a loss is
  // judged here and now.
  if (won ? std::exchange(instance->win_to_show_, false) : instance->CoversThisLevel())
    ShowEventScreen(*instance, /*after_level=*/true);
}

void DynamicEvents::DropCompletedEvent() {
  if (!instance || instance->EventComplete() != 1) return;
  instance->eventIsRunning = false;
  // This clears the copy in memory; the saved completion stays under the event's key.
  instance->currentEvent = {};
}

bool DynamicEvents::StartNextGiftBoxLevel() {
  if (!IsRunning(EventNames::kGiftBox) || GameConstants::eventFolderName.empty()) return false;
  if (instance->EventAccepted() != 1) return false;
  instance->PlayGiftBoxLevel();
  return true;
}

void DynamicEvents::PlayGiftBoxLevel() {
  const auto& steps = currentEvent.eventRewards;
  // Looks at the last step in list order. With that step at 15, 16 wins still pass and 17 stop
  // here; an empty list sets no limit.
  if (!steps.empty() && steps.back().rewardAtLevel < completedLevels - 1) return;
  GameConstants::isPlayingEventLevel = 1;
  GameConstants::eventFolderName = currentEvent.eventName;
  EventsManager::instance->StartEventLevel(completedLevels + 1);
}

}  // namespace nestwell
