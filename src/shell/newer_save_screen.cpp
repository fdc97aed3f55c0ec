/*
 * Gives the player no way on: the back key and the "Quit" action both call Engine::Quit.
 */
#include "shell/newer_save_screen.h"

#include "engine/core/schema.h"
#include "engine/engine.h"

namespace nestwell {

void NewerSaveScreen::OnBack() { Engine::Quit(); }

void NewerSaveScreen::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("Quit", Engine::Quit);
}

}  // namespace nestwell
