/*
 * Sets up a room's screens and opens the first one. OnCreate publishes the canvas, hands it to six
 * of the handlers and then shows either the HUD or the tutorial, according to TutorialComplete.
 * The reward, particle and edit handlers are reached through the canvas but get no call here.
 */
#include "rooms/story/ui_story_canvas_handler.h"

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "platform/log.h"
#include "rooms/editing/ui_edit_design.h"
#include "rooms/settings/language_screens.h"
#include "rooms/settings/more_games_screens.h"
#include "rooms/settings/ui_story_settings_handler.h"
#include "rooms/story/ui_particle_handler.h"
#include "rooms/story/ui_reward_handler.h"
#include "rooms/story/ui_story_hud_handler.h"
#include "rooms/story/ui_story_selection_handler.h"
#include "rooms/story/ui_tutorial_handler.h"

namespace nestwell {

void UIStoryCanvasHandler::OnCreate() {
  // Set before the handlers are initialised, so that code they run can already find the canvas.
  instance = this;
  storyHUDHandler->OnInitialise(this);
  storySelectionHandler->OnInitialise(this);
  settingsHandler->OnInitialise(this);
  languageHandler->OnInitialise(this);
  moreGamesHandler->OnInitialise(this);
  tutorialHandler->OnInitialise(this);
  Log::Info("gameconstant {}", GameConstants::TutorialComplete ? "True" : "False");
  // Comes last: the HUD hides itself in OnInitialise, and its entry uses both the canvas reference
  // and the selection handler prepared above.
  ShowFirstScreen();
}

void UIStoryCanvasHandler::ShowFirstScreen() {
  GameConstants::TutorialComplete ? storyHUDHandler->OnEnterAnimation() : tutorialHandler->OnEnterAnimation();
}

// No tutorial progress is reset, so once the tutorial is complete this opens the HUD.
void UIStoryCanvasHandler::ForceTutorial() {
  ForceTutorialEditDesign();
  ShowFirstScreen();
}

void UIStoryCanvasHandler::ForceTutorialEditDesign() {
  // Writes the current step to the log and changes nothing.
  Log::Info("GameConstants.TutorialStep  {}", GameConstants::TutorialStep.Get());
}

void UIStoryCanvasHandler::Describe(Schema& schema) {
  schema.Field("storyHUDHandler", storyHUDHandler);
  schema.Field("storySelectionHandler", storySelectionHandler);
  schema.Field("settingsHandler", settingsHandler);
  schema.Field("languageHandler", languageHandler);
  schema.Field("moreGamesHandler", moreGamesHandler);
  schema.Field("tutorialHandler", tutorialHandler);
  schema.Field("rewardHandler", rewardHandler);
  schema.Field("particleHandler", particleHandler);
  schema.Field("editDesign", editDesign);
  schema.Action("ForceTutorial", this, &UIStoryCanvasHandler::ForceTutorial);
  schema.Action("ForceTutorialEditDesign", &ForceTutorialEditDesign);
}

}  // namespace nestwell
