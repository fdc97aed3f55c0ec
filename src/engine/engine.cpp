/*
 * Drives one frame through the world, scheduler, tweens and platform in a fixed order, and tells a
 * sleeping loop when the next frame is needed. Focus, pause and quit are passed on to the
 * components. `Quit` only sets a flag, which the caller reads through `IsQuitting` before it calls
 * `ShutDown`.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/device/other_apps.h"
#include "platform/platform.h"
#include "platform/saves/prefs.h"

namespace nestwell::Engine {
namespace {

bool quitting = false;
bool visiting = false;

void ActOutVisits() {
  const bool was_visiting = std::exchange(visiting, OtherApps::TakeVisit());
  // Components hear only of changes: a visit that begins takes the focus away, and its end gives
  // it back.
  if (visiting != was_visiting) SetFocus(!visiting);
}

void Simulate() {
  Scenes::RunLoads();
  World::RunStarts();
  Input::Dispatch();
  // Input handlers may have added components; these start before the updates.
  World::RunStarts();
  World::RunUpdates();
  Scheduler::RunInvocations();
  Scheduler::ResumeTasks();
  Tween::AdvanceAll();
  World::RunStarts();
  World::RunLateUpdates();
  World::DestroyDoomed();
}

}  // namespace

void RunFrame(double real_seconds, const std::function<void()>& present) {
  ActOutVisits();
  Time::Advance(real_seconds);
  Platform::BeginFrame(real_seconds);
  Simulate();
  Platform::EndFrame();
  if (present) present();

  // Lasts to the end of the function, so it covers all the tasks resumed below.
  const Prefs::Transaction together;
  Scheduler::ResumeEndOfFrameTasks();
}

std::optional<double> SecondsToChange(double gather) {
  if (Scenes::IsLoading() || Tween::IsAnyRunning() || Input::IsHeld()) return 0;
  const auto scheduled = Scheduler::SecondsToDue(gather);
  const auto drawn = World::SecondsToChange();
  if (scheduled && drawn) return std::min(*scheduled, *drawn);
  return scheduled ? scheduled : drawn;
}

void SetFocus(bool focused) {
  const Prefs::Transaction together;
  World::NotifyFocus(focused);
  if (!focused) Prefs::Sync();
}

void SetPaused(bool paused) {
  const Prefs::Transaction together;
  World::NotifyPause(paused);
}

void Quit() { quitting = true; }

bool IsQuitting() { return quitting; }

void ShutDown() {
  const Prefs::Transaction together;
  // Must come before `Clear`, while the components still exist to be told.
  World::NotifyQuit();
  World::Clear();
}

}  // namespace nestwell::Engine
