#pragma once

namespace nestwell {

class Window;

/// Runs one frame unseen, and makes the texts and pictures ready that showing it would take.
void RehearseFrame();

/// Takes the window's input, runs one frame and shows it.
void RunFrameIn(Window& window, double real_seconds);

/// Runs frames in real time, at `Screen::frameRate`, until the window is closed or the game quits.
void RunInWindow(Window& window);

}  // namespace nestwell
