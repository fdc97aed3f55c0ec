/*
 * Picks what the menu scene opens with and gives its screens a way to call up the main menu or the
 * carousel. OnStart first sets up the canvas, then either resumes a level, shows the carousel or
 * starts the loading bar, which picks a screen itself when full.
 */
#include "rooms/menu/menu_manager.h"

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "liveops/events/events_manager.h"
#include "rooms/menu/ui_loading_bar_handler.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_menu_handler.h"
#include "rooms/menu/ui_story_handler.h"

namespace nestwell {

void MenuManager::OnStart() {
  xmasSnowEffect->SetActive(GameConstants::XMasEffectsOnLocal);
  menuCanvasHandler->OnInitialise(this);
  // An unfinished level wins over loadScreen, so neither the bar nor the carousel appears on the
  // way to it.
  if (GameConstants::MiddleOfGame == 1) {
    StartTask(ResumeLevel());
  } else if (GameConstants::loadScreen == EScreenType::Story) {
    ShowCarousel();
  } else {
    menuCanvasHandler->loadingBarHandler->OnEnterAnimation();
  }
}

// The loader that brought the menu would drop the request, and leave it blank.
Task MenuManager::ResumeLevel() {
  const auto loader = DontDestroy::instance->loadingHandler2;
  co_await While([loader] { return loader->LoadingActive(); });
  // Awaited so that the events are ready before the scene "Game" is requested.
  co_await EventsManager::PrepareResume();
  loader->LoadScene("Game");
}

void MenuManager::ShowMainMenu() const { menuCanvasHandler->menuHandler->OnEnterAnimation(); }

void MenuManager::ShowCarousel() const { menuCanvasHandler->storyHandler->OnEnterAnimation(); }

void MenuManager::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("menuCanvasHandler", menuCanvasHandler);
  schema.Field("xmasSnowEffect", xmasSnowEffect);
}

}  // namespace nestwell
