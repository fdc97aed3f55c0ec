/*
 * Decides which face of the event screen is shown and turns its buttons into calls on
 * DynamicEvents. OnStart() closes the screen if there is nothing to say; otherwise OnSuccess(),
 * which also answers the signal, hides the three faces and picks one by whether the event runs and
 * whether a level asked for its intro or win page. OnUpdate() feeds the countdowns, and reading
 * the time there can itself raise the signals that redraw or close the screen. After a won level
 * the cards show calls CompleteLevel() or its gift box form to pay the step and list its prizes.
 */
#include "liveops/event_screens/ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/event_screens/reward_h.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_kind.h"
#include "liveops/events/events_manager.h"
#include "liveops/gifts/gift_rewards_info.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

using namespace EventNames;

DynamicEvents& Events() { return *DynamicEvents::instance; }

void Close() { Scenes::Unload(UI::kScene); }

void ShowPanelOf(const EventData& event,
                 std::initializer_list<std::pair<std::string_view, Ref<Node>>> panels) {
  // Sets each panel, not just the matching one, so a panel left on by an earlier event goes off. A
  // name that is not in the list leaves them all hidden.
  for (const auto& [name, panel] : panels) panel->SetActive(name == event.eventName);
}

bool HasNothingToSay() {
  if (!DynamicEvents::instance || GameConstants::MiddleOfGame == 1) return true;
  // Without a UIManager the screen lies over a level. There it has something to show only if the
  // event was accepted or the level was started while one was running.
  return !UIManager::instance && GameConstants::StartedLevelWhenEventWasRunning == 0 &&
         Events().EventAccepted() != 1;
}

}  // namespace

void UI::OnEnable() {
  DynamicEvents::Success.Connect(this, &UI::OnSuccess);
  DynamicEvents::OnEnd.Connect(this, &UI::OnEnd);
}

void UI::OnDisable() {
  DynamicEvents::Success.Disconnect(this);
  DynamicEvents::OnEnd.Disconnect(this);
}

void UI::OnStart() {
  if (HasNothingToSay()) {
    SetActive(false);
    return Close();
  }
  // The button exists only over a room. OnBack() relies on this too: with the button hidden, going
  // back does nothing here.
  exitButton->SetActive(static_cast<bool>(UIManager::instance));
  OnSuccess();
}

void UI::OnUpdate() {
  if (Events().eventIsRunning) {
    // Asked once for all labels, because the call has effects: past the end time it can end the
    // event and so close this screen.
    const auto left = Events().GetRemainingTime();
    for (const auto& label : endsInTimers) label->SetDuration(left);
  } else if (Events().eventIsNearby) {
    const auto wait = Events().GetNearbyEventTime();
    for (const auto& label : startsInTimers) label->SetDuration(wait);
  }
}

void UI::OnBack() {
  if (exitButton->IsActive()) Exit();
}

void UI::OnSuccess() {
  Log::Info("Event Success!");
  for (const auto& face : {eventIsRunningIntroPanel, eventIsRunningPanel, beforeEventStartsPanel})
    face->SetActive(false);
  // This class hides the start buttons but never shows them again, so an accepted event keeps them
  // away while the screen is loaded.
  if (Events().EventAccepted() == 1) HideStartButtons();
  ShowGiftBoxProgress();

  // A room's badge clears both flags before it loads this screen, so either one being set means
  // that a level is underneath.
  const bool over_level = Events().showWin || Events().showIntro;
  if (Events().eventIsRunning) return over_level ? ShowIntroFace() : ShowRunningFace();
  // Over a level the starts-soon face could not be closed.
  over_level ? Close() : ShowNearbyFace();
}

void UI::OnEnd() {
  Log::Info("Event ended!");
  Exit();
}

void UI::ShowNearbyFace() {
  ShowPanelOf(Events().nearbyEvent, {{kDoubleHearts, before2XLivesEvent},
                                     {kGiftBox, beforeGiftBoxEvent},
                                     {kStackCards, beforeCardStackEvent},
                                     {kBirthday, beforeBdayEvent}});
  beforeEventStartsPanel->SetActive(true);
}

void UI::ShowIntroFace() {
  // Faster lives have no progress to show beside a level, and this face has no panel for them.
  if (DynamicEvents::IsRunning(kDoubleHearts)) return Close();
  ShowPanelOf(
      Events().currentEvent,
      {{kGiftBox, giftBoxIntroPanel}, {kStackCards, introStackCardsEvent}, {kBirthday, introBdayEvent}});
  eventIsRunningIntroPanel->SetActive(true);
}

void UI::ShowRunningFace() {
  ShowPanelOf(Events().currentEvent, {{kDoubleHearts, x2EventUI},
                                      {kGiftBox, giftBoxEventUI},
                                      {kStackCards, cardStackEventUI},
                                      {kBirthday, bdayEventUI}});
  eventIsRunningPanel->SetActive(true);
  if (!DynamicEvents::IsRunning(kGiftBox)) return;

  ShowGiftBoxes();
  const bool accepted = Events().EventAccepted() == 1;
  // Overrides what ShowPanelOf() has just set: the gift box event has two panels, one with the
  // boxes and one with the offer, and acceptance decides between them.
  giftBoxEventUI->SetActive(accepted);
  giftBoxPanelBeforeAccepting->SetActive(!accepted);
}

// The server may name more steps than there are boxes; those are paid all the same.
void UI::ShowGiftBoxes() {
  const auto& steps = Events().currentEvent.eventRewards;
  const int wins = Events().completedLevels;
  const auto shown = std::min(std::ssize(steps), std::ssize(rewardButtonsGiftBox));
  for (int i = 0; i < shown; ++i) {
    RewardH& box = *rewardButtonsGiftBox[i];
    box.GetNode().SetParent(rewardsContainer, /*keep_world_placement=*/false);
    box.rewardNum = i + 1;
    // Number and step must be in place before ProcessReward(), which draws a box only once.
    box.step = steps[i];
    box.ProcessReward(wins);
  }
  const auto& gifts = EventKind::Of(Events().currentEvent).gifts;
  // Finds the first threshold not below the win count, which needs the thresholds in rising order.
  // With 3, 6 and 10, 6 wins give index 1, the gift just reached, and 7 wins give index 2, the
  // next to come.
  const auto next = std::ranges::lower_bound(gifts, wins) - gifts.begin();
  // Once the wins are past the last threshold, the index equals the number of gifts and no bubble
  // opens.
  if (next < std::min(shown, std::ssize(gifts))) rewardButtonsGiftBox[next]->ShowRewardDetails();
}

void UI::ShowGiftBoxProgress() {
  const int wins = Events().completedLevels;
  for (const auto& label : completedLevelsText)
    label->SetText(fmt::format("{}/{}", wins, EventsManager::kEventLevels));
  // The running face and the intro face each have their own bar, and both are kept at the same
  // value.
  for (const auto& bar : {giftBoxProgress, giftBoxProgressIntro}) bar->SetValue(static_cast<float>(wins));
}

void UI::HideStartButtons() {
  for (const auto& button : allStartButtons) button->SetActive(false);
}

void UI::StartEvent() {
  Events().AcceptEvent();
  HideStartButtons();
  // The other events need nothing more from this screen once accepted. The gift box event stays
  // open, as its own level is started from here.
  if (!DynamicEvents::IsRunning(kGiftBox)) return Close();
  giftBoxEventUI->SetActive(true);
  giftBoxPanelBeforeAccepting->SetActive(false);
}

void UI::StartGiftBoxEvent() {
  if (EnergyManager::Instance->MyEnergyCount() > 0) return Events().PlayGiftBoxLevel();
  // A life bought there, or one that comes meanwhile, plays the event's level, as this button would have.
  if (const auto hud = UIManager::instance) {
    // The callback may run long after this screen has closed, so it captures nothing and looks up
    // DynamicEvents afresh.
    hud->OfferLifeFor([] {
      if (const auto events = DynamicEvents::instance) events->PlayGiftBoxLevel();
    });
  }
  Close();
}

// What the room has to say instead of starting a level lies under this screen.
void UI::StartStackCardsEvent() {
  UIManager::instance->StartGame();
  Close();
}

void UI::Exit() {
  // An event that ends by itself also leaves through here, so the sound is heard then too.
  UIManager::PlayButtonSound();
  Close();
}

void UI::CompleteLevel(int levelNum) {
  // Paid before anything is listed, so the payment does not depend on how many prizes fit on the
  // screen.
  Events().PayStep(levelNum);
  const auto prizes = Events().PrizesAt(levelNum);
  // With 4 prizes and 3 places only the first 3 are listed.
  for (std::size_t i = 0; i < std::min(prizes.size(), allRewardsWin.size()); ++i) {
    allRewardsWin[i]->SetActive(true);
    // Adds a new line under the place on each call and removes none.
    Instantiate(rewardInfo, allRewardsWin[i])->UpdateGift(prizes[i].kind, prizes[i].amount, false);
  }
}

void UI::CompleteLevelGiftBox(int levelNum) {
  CompleteLevel(levelNum);
  // The win has changed the count, so the labels and bars are written again.
  ShowGiftBoxProgress();
}

void UI::Describe(Schema& schema) {
  schema.Field("exitButton", exitButton);
  schema.Field("rewardInfo", rewardInfo);
  schema.Field("beforeEventStartsPanel", beforeEventStartsPanel);
  schema.Field("before2XLivesEvent", before2XLivesEvent);
  schema.Field("beforeGiftBoxEvent", beforeGiftBoxEvent);
  schema.Field("beforeCardStackEvent", beforeCardStackEvent);
  schema.Field("beforeBdayEvent", beforeBdayEvent);
  schema.Field("eventIsRunningPanel", eventIsRunningPanel);
  schema.Field("x2EventUI", x2EventUI);
  schema.Field("giftBoxEventUI", giftBoxEventUI);
  schema.Field("cardStackEventUI", cardStackEventUI);
  schema.Field("bdayEventUI", bdayEventUI);
  schema.Field("eventIsRunningIntroPanel", eventIsRunningIntroPanel);
  schema.Field("giftBoxIntroPanel", giftBoxIntroPanel);
  schema.Field("introStackCardsEvent", introStackCardsEvent);
  schema.Field("introBdayEvent", introBdayEvent);
  schema.Field("startsInTimers", startsInTimers);
  schema.Field("endsInTimers", endsInTimers);
  schema.Field("allStartButtons", allStartButtons);
  schema.Field("allRewardsWin", allRewardsWin);
  schema.Field("giftBoxPanelBeforeAccepting", giftBoxPanelBeforeAccepting);
  schema.Field("rewardsContainer", rewardsContainer);
  schema.Field("rewardButtonsGiftBox", rewardButtonsGiftBox);
  schema.Field("completedLevelsText", completedLevelsText);
  schema.Field("giftBoxProgress", giftBoxProgress);
  schema.Field("giftBoxProgressIntro", giftBoxProgressIntro);
  schema.Action("StartEvent", this, &UI::StartEvent);
  schema.Action("StartGiftBoxEvent", this, &UI::StartGiftBoxEvent);
  schema.Action("StartStackCardsEvent", this, &UI::StartStackCardsEvent);
  schema.Action("StartHappyBdayEvent", this, &UI::StartHappyBdayEvent);
  schema.Action("Exit", this, &UI::Exit);
}

void EventsUI::Exit() { Scenes::Unload(kScene); }

// Exit() is static and works on the scene's name, so the action is bound without an object.
void EventsUI::Describe(Schema& schema) { schema.Action("Exit", &EventsUI::Exit); }

}  // namespace nestwell
