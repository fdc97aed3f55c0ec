/*
 * Keeps the room's event badge in step with DynamicEvents. While enabled it listens to four
 * signals that redraw the picture, name and mark, and Refresh() draws the same from the current
 * flags, for an event found before the badge was there to hear of it. OnUpdate writes the
 * countdown, and its question for the time left can itself end the event or start the near one,
 * which comes back here as a signal. A tap marks the event as looked at and loads the event screen
 * over the room.
 */
#include "liveops/event_screens/events_dialog.h"

#include "engine/animation/animator.h"
#include "engine/animation/shine.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/event_screens/ui.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_kind.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

DynamicEvents& Events() { return *DynamicEvents::instance; }

// Tests the instance first, since Events() dereferences it.
bool AreEventsOn() { return DynamicEvents::instance && Events().activeEvents; }

}  // namespace

void EventsDialog::OnEnable() {
  DynamicEvents::Success.Connect(this, &EventsDialog::OnSuccess);
  DynamicEvents::SuccessNearby.Connect(this, &EventsDialog::OnSuccessNearby);
  DynamicEvents::OnEnd.Connect(this, &EventsDialog::OnEnd);
  DynamicEvents::OnEndNearby.Connect(this, &EventsDialog::OnEndNearby);
}

void EventsDialog::OnDisable() {
  for (auto* signal : {&DynamicEvents::Success, &DynamicEvents::SuccessNearby, &DynamicEvents::OnEnd,
                       &DynamicEvents::OnEndNearby}) {
    signal->Disconnect(this);
  }
}

void EventsDialog::Refresh() {
  // Starts from a cleared badge. The running event is drawn after the near one, so it wins if both
  // flags are set.
  OnEndNearby();
  if (!AreEventsOn()) return;
  if (Events().eventIsNearby) OnSuccessNearby();
  if (Events().eventIsRunning) OnSuccess();
}

void EventsDialog::OnUpdate() {
  if (!AreEventsOn()) return;
  offlinePicture->SetActive(!Events().isOnline);
  if (Events().eventIsRunning) {
    // Past the end time this call may emit OnEnd before it returns, so OnEnd() below can run in
    // the middle of this line.
    statusText->SetDuration(Events().GetRemainingTime());
  } else if (Events().eventIsNearby) {
    statusText->SetDuration(Events().GetNearbyEventTime(), {}, Term{"Events/starsIn"}.Translated() + "XX");
  } else {
    statusText->SetText(Events().isOnline ? "" : Term{"noInternet"}.Translated());
  }
  // Hides the whole status area when there is no text, as when the player is online and no event
  // runs or is near.
  statusText->GetNode().Parent()->SetActive(!statusText->GetText().empty());
}

void EventsDialog::Present(const EventData& event, bool is_new) {
  eventImage->SetActive(true);
  eventImage->sprite = EventKind::Of(event).Picture();
  eventNameText->SetText(EventKind::TitleOf(event));
  notification->SetActive(is_new);
}

void EventsDialog::OnSuccess() {
  // Only a stored 1 counts as looked at; with any other value the mark is shown.
  Present(Events().currentEvent, Events().EventClickedCurrent() != 1);
  eventShine->SetEnabled(true);
  const bool accepted = Events().EventAccepted() == 1;
  UIManager::instance->UpdateLifeBar(accepted && DynamicEvents::IsRunning(EventNames::kDoubleHearts));
  // The gift box event has a level of its own, started from the event screen, so its picture stays
  // off the play button.
  startButtonImage->SetActive(accepted && !DynamicEvents::IsRunning(EventNames::kGiftBox));
  // Copies the picture that Present() has just set, so it must come after that call.
  startButtonImage->sprite = eventImage->sprite;
}

void EventsDialog::OnSuccessNearby() {
  Present(Events().nearbyEvent, Events().EventClickedNearby() != 1);
  eventShine->SetEnabled(false);
}

void EventsDialog::OnEnd() {
  // The signal arrives while eventIsRunning is still true, so this clears the badge outright and
  // does not ask the flags.
  OnEndNearby();
  eventNameText->SetText(Term{"Events/stayTuned"}.Translated());
  startButtonImage->SetActive(false);
  UIManager::instance->UpdateLifeBar(false);
}

void EventsDialog::OnEndNearby() {
  eventImage->SetActive(false);
  notification->SetActive(false);
}

void EventsDialog::AnimateStartButton() { startButtonImage->Get<Animator>()->SetEnabled(true); }

void EventsDialog::ShowEventDetails() {
  UIManager::PlayButtonSound();
  DynamicEvents& events = Events();
  // Leaves before anything is marked as clicked, so the mark is still there once the player is
  // online.
  if (!events.isOnline) return UIManager::instance->ShowHideNoInternet(true);
  // With both flags down the event screen picks its running or starts-soon face, not the ones
  // meant for a level.
  events.showIntro = events.showWin = false;
  if (!events.eventIsRunning && !events.eventIsNearby) return;

  if (events.eventIsRunning) events.SetEventClickedCurrent(1);
  if (events.eventIsNearby) events.SetEventClickedNearby(1);
  notification->SetActive(false);
  // A second additive load would put another copy of the screen on top of the first.
  if (!UI::instance) Scenes::Load(UI::kScene, LoadMode::Additive);
}

void EventsDialog::Describe(Schema& schema) {
  schema.Field("notification", notification);
  schema.Field("statusText", statusText);
  schema.Field("eventNameText", eventNameText);
  schema.Field("eventImage", eventImage);
  schema.Field("startButtonImage", startButtonImage);
  schema.Field("eventShine", eventShine);
  schema.Field("offlinePicture", offlinePicture);
  schema.Action("ShowEventDetails", this, &EventsDialog::ShowEventDetails);
}

}  // namespace nestwell
