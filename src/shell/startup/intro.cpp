/*
 * Sets a timer at start that loads the "Menu" scene 0.2 seconds later.
 */
#include "shell/startup/intro.h"

#include "engine/scene/scenes.h"

namespace nestwell {
namespace {

constexpr double kShownSeconds = 0.2;

}  // namespace

void Intro::OnStart() {
  Invoke("LoadMenu", kShownSeconds, [] { Scenes::Load("Menu"); });
}

}  // namespace nestwell
