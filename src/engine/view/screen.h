#pragma once

#include "engine/core/geometry.h"

namespace nestwell {

struct Bitmap;

/// The picture that the game draws, in pixels from the bottom left. Its size is fixed when the game starts:
/// resizing the window only scales it.
class Screen {
 public:
  /// Canvases are laid out for this size, and grow one way on a screen of another shape.
  static constexpr Vec2 kReferenceSize{1920, 1080};

  /// Frames a second, at most.
  static inline int frameRate = 60;
  /// The window's real pixels to one of the picture's.
  static inline float zoom = 1;

  static void SetSize(int width, int height) { size_ = {width, height}; }
  static Vec2 Size() { return size_; }
  static int Width() { return static_cast<int>(size_.x); }
  static int Height() { return static_cast<int>(size_.y); }
  static float Ratio() { return size_.x / size_.y; }

  /// Pixels to a canvas unit.
  static float Scale() { return std::min(size_.x / kReferenceSize.x, size_.y / kReferenceSize.y); }
  static Vec2 CanvasSize() { return size_ / Scale(); }

  /// Draws the scenes as they are now.
  static Bitmap Capture();

 private:
  static inline Vec2 size_{1280, 720};
};

}  // namespace nestwell
