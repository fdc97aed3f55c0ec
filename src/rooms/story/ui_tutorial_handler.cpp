/*
 * Leads the player through the first-run tutorial as a state machine over the saved
 * `GameConstants::TutorialStep`. The continue button, the design bar's result and the win page
 * each change the step; `TutorialStepsHandler` then turns it into what is on screen: a line from
 * the host, the room's details, the HUD or the blueprint. The step must be written before that
 * method runs, since it reads nothing else to choose.
 */
#include "rooms/story/ui_tutorial_handler.h"

#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_story_canvas_handler.h"
#include "rooms/story/ui_story_hud_handler.h"

namespace nestwell {

void UITutorialHandler::OnInitialise(Ref<UIStoryCanvasHandler> owner) {
  // The design bar does not come back after a restart, but its purchase has been made.
  if (GameConstants::TutorialStep == kChoosingDesign) GameConstants::TutorialStep = kPraise;
  storyCanvasHandler = owner;
  OnExitAnimation();
}

void UITutorialHandler::OnEnterAnimation() {
  SetActive(true);
  TutorialStepsHandler();
}

// Relies on the order of `Step`. From `kFirstTask` (1) it reaches `kBuying` (2), which hides the
// dialogue; from `kPraise` (4) it reaches `kPlaying` (5), which brings back the HUD.
void UITutorialHandler::OnClickContinueButton() {
  UIManager::PlayButtonSound();
  ++GameConstants::TutorialStep;
  TutorialStepsHandler();
}

void UITutorialHandler::OnClickConfirmOrCancelButton() {
  // The step check makes a second call harmless to the sequence: the first one has already moved
  // on to `kPraise`.
  if (GameConstants::TutorialComplete || GameConstants::TutorialStep != kChoosingDesign) return;
  GameConstants::TutorialStep = kPraise;
  // The panel was hidden at `kBuying`, so it has to be shown again, not just given a new line.
  OnEnterAnimation();
}

void UITutorialHandler::TutorialStepsHandler() {
  if (GameConstants::TutorialComplete) return;
  const int step = GameConstants::TutorialStep;
  Log::Info("tutorial step {}", step);
  if (step == kChoosingDesign) return;  // the design bar leads this one
  // The step `kChoosingDesign` has returned by now, so the details stay as the design bar left
  // them.
  UIManager::instance->ToggleRoomDetails(step == kBuying);
  switch (step) {
    case kGreeting: return ShowDialogue("Tutorial/hostDialogue1", hostCharacter1RectElement, "tutorial01");
    case kFirstTask: return ShowDialogue("Tutorial/hostDialogue2", hostCharacter1RectElement, "tutorial02");
    case kPraise: return ShowDialogue("Tutorial/hostDialogue3", hostCharacter2RectElement, "tutorial03");
    case kAfterFirstWin:
      return ShowDialogue("Tutorial/hostDialogue4Alternate", hostCharacter2RectElement, "tutorial04");
    case kBuying: return OnExitAnimation();
    case kPlaying: OnExitAnimation(); return storyCanvasHandler->storyHUDHandler->OnEnterAnimation();
    // Also the way out for a step that a damaged save has made up.
    default: return OpenBlueprint();
  }
}

void UITutorialHandler::ShowDialogue(const std::string& term, const Ref<Node>& host, std::string_view event) {
  Say(term);
  for (const auto& picture : {hostCharacter1RectElement, hostCharacter2RectElement})
    picture->SetActive(picture == host);
  // The HUD stays away while the host speaks; the `kPlaying` step brings it back.
  storyCanvasHandler->storyHUDHandler->OnExitAnimation();
  EventsHelper::LogEventOnce(event);
}

void UITutorialHandler::Say(const std::string& term) {
  titleTextElement->SetTerm("Tutorial/hostCharacterName");
  dialogueTextElement->SetTerm(term);
}

void UITutorialHandler::OpenBlueprint() {
  // Set before the button's handler is called, so that code run from there already sees it. The
  // step is not advanced here, so entering the tutorial again before it is complete reopens the
  // blueprint.
  GameConstants::blueprintTutorial = true;
  storyCanvasHandler->storyHUDHandler->OnClickBluePrintButton(true);
  OnExitAnimation();
  UIManager::instance->ToggleRoomDetails(false);
}

// Changes the text only and does not show the panel, so the panel must already be up. Step 5 hides
// it, and a step outside 2 to 5 leaves it as it is.
void UITutorialHandler::TutorialStepsHandlerEditDesign() {
  switch (GameConstants::EditDesignTutorialStep) {
    case 2: return Say("Tutorial/hostDialogue6");
    case 3: return Say("Tutorial/hostDialogue7");
    case 4: return Say("Tutorial/hostDialogue8");
    case 5: return OnExitAnimation();
    default: return;
  }
}

void UITutorialHandler::Describe(Schema& schema) {
  schema.Field("hostCharacter1RectElement", hostCharacter1RectElement);
  schema.Field("hostCharacter2RectElement", hostCharacter2RectElement);
  schema.Field("titleTextElement", titleTextElement);
  schema.Field("dialogueTextElement", dialogueTextElement);
  schema.Action("OnClickContinueButton", this, &UITutorialHandler::OnClickContinueButton);
  schema.Action("TutorialStepsHandlerEditDesign", this, &UITutorialHandler::TutorialStepsHandlerEditDesign);
}

void UIWin::OnEnable() {
  // Assigned, not counted up, so the host's next line is the same however many times this page is
  // enabled.
  GameConstants::TutorialStep = UITutorialHandler::kAfterFirstWin;
  GameConstants::TutorialPlayMatch3Complete = true;
  GameConstants::gamewin = true;
}

}  // namespace nestwell
