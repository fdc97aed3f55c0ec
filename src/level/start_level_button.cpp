/*
 * Turns a press of Play into one started session, with its tutorial and progression events logged
 * around the start. The back key takes the same path by emitting the button's own click event, so
 * the flag on gui_script guards both.
 */
#include "level/start_level_button.h"

#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "level/gui_script.h"
#include "match3/session/session_assistant.h"

namespace nestwell {

void StartLevelButton::OnAttach() { ins = this; }

void StartLevelButton::OnStart() {
  if (closeButton) closeButton->SetActive(GameConstants::TutorialPlayMatch3Complete);
}

void StartLevelButton::OnClick() {
  gui_script& screen = *gui_script::ins;
  if (screen.gameStarted) return;
  // Set before anything else, so that a second press returns above without starting or logging
  // again.
  screen.gameStarted = true;
  if (Scenes::IsLoaded("EventsUI")) Scenes::Unload("EventsUI");
  EventsHelper::LogTutorialEvent("level1playbuttonstart");
  SessionAssistant::main->StartSession();
  EventsHelper::LogProgressionEventStart();
  screen.gameStartTime = Time::Now();
  if (!screen.IsTutorialLevel()) screen.ShowBombAnimations();
}

void StartLevelButton::OnBack() {
  // Back stands in for Play only while the close button is absent or hidden and BackKeyCloses is
  // not answering.
  if ((closeButton && closeButton->IsActive()) || BackKeyCloses::IsAnswering()) return;
  if (const auto play = Get<Button>()) play->onClick.Emit();
}

void StartLevelButton::Describe(Schema& schema) {
  schema.Field("closeButton", closeButton);
  schema.Action("OnClick", this, &StartLevelButton::OnClick);
}

}  // namespace nestwell
