#pragma once

#include <functional>
#include <optional>

/// The frame loop's body, the same for the window, the tools and the tests.
namespace nestwell::Engine {

void RegisterComponents();

/// Runs one frame: scene loads, input, updates, invocations, tasks, tweens, late updates, destruction. Then
/// the frame's saves are committed, `present` (if any) shows it, and tasks waiting for the end of the frame
/// go on.
void RunFrame(double real_seconds, const std::function<void()>& present = {});

/// Real seconds until the screen is due to change of its own accord: 0 while anything moves or a finger is
/// down, and none when only input, or something that no clip, tween, task or timer tells of, can change it.
/// With `gather`, tasks' and timers' times that fall within so many seconds of the first count as the last
/// of them (`Scheduler::SecondsToDue`).
std::optional<double> SecondsToChange(double gather = 0);

/// Tells the components. Saves reach the disk when focus is lost.
void SetFocus(bool focused);
void SetPaused(bool paused);

/// Asks for the game to close after this frame.
void Quit();
bool IsQuitting();

/// Tells the components that the game is closing, and destroys them.
void ShutDown();

}  // namespace nestwell::Engine
