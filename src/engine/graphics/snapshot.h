#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Draws the list as the window would, with no window or display. The same list always gives the same
/// opaque pixels.
Bitmap Snapshot(const DrawList& list, int width, int height);

}  // namespace nestwell
