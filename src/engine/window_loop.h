#pragma once

#include <limits>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/window.h"

namespace nestwell {

/// Runs one frame unseen, and makes the texts and pictures ready that showing it would take. Returns what it
/// drew.
DrawList RehearseFrame();

/// Takes the window's input, runs one frame and shows what changed.
FrameOutcome RunFrameIn(Window& window, double real_seconds);

/// Runs frames in real time, at `Screen::frameRate`, until the window is closed or the game quits, or for so
/// many seconds. While nothing on the screen is due to change, it waits for input or for what is due next
/// instead, and the frame after such a wait moves game time on by all of it.
void RunInWindow(Window& window, double seconds = std::numeric_limits<double>::infinity());

}  // namespace nestwell
