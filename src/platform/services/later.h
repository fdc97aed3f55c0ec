#pragma once

#include <functional>

/// How the desktop's services answer as a phone's would: on the main thread, at the start of a later frame,
/// and never inside the call that asked.
namespace nestwell::Later {

/// After that much real time, and in the order asked among calls that are due together.
void Call(double seconds, std::function<void()> action);

/// At the start of the next frame. Safe from any thread: this is how a server's
/// thread passes on what only the main thread may do, such as logging or touching the window.
void FromAnyThread(std::function<void()> action);

/// Moves time on and makes the calls that are due. What one throws is logged.
void Run(double real_seconds);

void CancelAll();

}  // namespace nestwell::Later
