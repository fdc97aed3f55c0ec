/*
 * Fits the logical screen into an output area and turns its rectangles, y upwards, into whole
 * pixels, y downwards.
 */
#include "engine/graphics/letterbox.h"

#include <algorithm>
#include <cmath>

namespace nestwell {

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + w, other.x + other.w);
  const int bottom = std::min(y + h, other.y + other.h);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// A 100 by 100 screen in 300 by 200 gets zoom 2 and origin (50, 200), its bottom left.
Letterbox::Letterbox(Vec2 logical_size, Vec2 area)
    : zoom(std::min(std::max(area.x, 1.0f) / logical_size.x, std::max(area.y, 1.0f) / logical_size.y)),
      origin(std::round((area.x - logical_size.x * zoom) / 2),
             std::round((area.y + logical_size.y * zoom) / 2)) {}

PixelRect Letterbox::ToPixels(const Rect& rect) const {
  // Rounding edges, not sizes, lets rectangles that share an edge meet without a gap.
  const glm::ivec2 bottom_left(ToArea(rect.min) + 0.5f);
  const glm::ivec2 top_right(ToArea(rect.max) + 0.5f);
  return {bottom_left.x, top_right.y, top_right.x - bottom_left.x, bottom_left.y - top_right.y};
}

}  // namespace nestwell
