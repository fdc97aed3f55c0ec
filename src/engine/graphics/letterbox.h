#pragma once

#include "engine/core/geometry.h"

namespace nestwell {

/// A rectangle of real pixels, from the top left of an output.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool IsEmpty() const { return w <= 0 || h <= 0; }
  long Area() const { return IsEmpty() ? 0 : static_cast<long>(w) * h; }
  PixelRect Intersection(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// Where the logical screen lies in an area of another size: as large as fits, and centred.
struct Letterbox {
  Letterbox(Vec2 logical_size, Vec2 area);

  /// Between logical pixels from the bottom left and the area's pixels from the top left.
  Vec2 ToArea(Vec2 point) const { return {origin.x + point.x * zoom, origin.y - point.y * zoom}; }
  Vec2 ToLogical(Vec2 point) const { return Vec2(point.x - origin.x, origin.y - point.y) / zoom; }
  /// The real pixels whose centres a logical rectangle covers, as the driver clips to it.
  PixelRect ToPixels(const Rect& rect) const;

  float zoom;
  Vec2 origin;
};

}  // namespace nestwell
