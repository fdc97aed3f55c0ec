#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/graphics/sprite.h"

namespace nestwell {

/// Pixels ready to be drawn: rows from the top, with colour multiplied by opacity, so that filtering never
/// pulls the colour of a clear pixel into an edge.
struct Texels {
  using Texel = glm::vec<4, std::uint8_t>;
  static constexpr float kFull = 255;

  int width = 0;
  int height = 0;
  std::vector<Texel> values;

  static Texels Filled(int width, int height, Texel value = {});
  static Texels FromBitmap(const Bitmap& bitmap);
  static std::optional<Texels> FromPng(std::string_view bytes);
  Bitmap ToBitmap() const;
  /// Those rows of `ToBitmap`, into a bitmap of this size.
  void CopyRows(int first, int end, Bitmap& bitmap) const;

  /// The nearest texel to channels that run from 0 to `kFull`.
  static Texel Round(glm::vec4 channels);
  /// The colour as a factor for texels.
  static glm::vec4 Premultiplied(Color color);

  Texel& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  Texel At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

  /// Filters between the four nearest texels; the border repeats outward. `uv` starts at the bottom left.
  glm::vec4 Sample(Vec2 uv) const;

  /// Each texel of the result is the mean of the area it covers, so odd sizes stay in register.
  Texels Halved(int times) const;
  Texels Greyed() const;
};

}  // namespace nestwell
