#pragma once

#include <limits>

#include "engine/graphics/draw_list.h"

namespace nestwell {

class Window;

/// Runs one frame unseen, and makes the texts and pictures ready that showing it would take. Returns what it
/// drew.
DrawList RehearseFrame();

/// Takes the window's input, runs one frame and shows what changed. Returns whether the display paced it.
bool RunFrameIn(Window& window, double real_seconds);

/// Runs frames in real time, at `Screen::frameRate`, until the window is closed or the game quits, or for so
/// many seconds.
void RunInWindow(Window& window, double seconds = std::numeric_limits<double>::infinity());

}  // namespace nestwell
