#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/repaint_plan.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texels.h"

namespace nestwell {

/// Draws the list as the window would, with no window or display. The same list always gives the same
/// opaque pixels.
Bitmap Snapshot(const DrawList& list, int width, int height);

/// Paints, over the background, the strokes of a repaint that reach `area`: real pixels of an output in which
/// `fit` places the list. The texels are the area's, rows from the top, all opaque; a band of rows is painted
/// by one of up to `threads` threads. The window's surface takes them for a small change, which this paints
/// for less than waking the driver would cost.
Texels PaintArea(const DrawList& list, std::span<const Repaint::Stroke> strokes, const Letterbox& fit,
                 const PixelRect& area, int threads);

}  // namespace nestwell
