#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/color.h"

namespace nestwell {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, opacity), not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// None for anything but a whole PNG of a sane size.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  std::string ToPng() const;
};

/// The margins of a nine-slice picture that never stretch, in pixels.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class Picture;

/// A shared handle to a picture, or none. Finding one reads only its header; pixels are decoded when it is
/// first drawn or hit.
class Sprite {
 public:
  Sprite() = default;

  /// The resource "art/<name>.png"; none when there is no such picture.
  static Sprite Find(std::string_view name);
  static Sprite FromBitmap(Bitmap bitmap);

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for none and for pictures made in memory.
  const std::string& Name() const;
  /// In pixels; zero for none.
  Vec2 Size() const;
  Insets Slice() const;
  /// `uv` runs from (0, 0) at the bottom left to (1, 1); outside of that the picture is clear.
  Color ColorAt(Vec2 uv) const;

  const std::shared_ptr<Picture>& GetPicture() const { return picture_; }

 private:
  std::shared_ptr<Picture> picture_;
};

}  // namespace nestwell
