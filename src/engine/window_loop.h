#pragma once

namespace nestwell {

class Window;

/// Runs frames in real time, at `Screen::frameRate`, until the window is closed or the game quits.
void RunInWindow(Window& window);

}  // namespace nestwell
