#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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
  /// Halved `halvings` times as the rows arrive, so that a large picture never holds its full size: the same
  /// texels as `FromPng(bytes)->Halved(halvings)`.
  static std::optional<Texels> FromPng(std::string_view bytes, int halvings = 0);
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

  std::span<const Texel> Row(int y) const {
    return std::span(values).subspan(static_cast<std::size_t>(y) * width, width);
  }
};

/// `Texels::Halved` of a picture whose rows come one at a time, from the top: it holds the result and the
/// sums of the one or two rows of it that are under way.
class HalvingRows {
 public:
  HalvingRows(int width, int height, int times);

  /// The next row, `width` texels.
  void Add(std::span<const Texels::Texel> row);
  /// Once all the rows have been added.
  Texels Take() &&;

 private:
  struct Share {
    int cell;
    float weight;
  };
  /// For each row or column of the result, the rows or columns it covers, with weights that add up to 1.
  using Stretches = std::vector<std::vector<Share>>;
  static Stretches Divide(int parts, int length);
  void Finish(int y);

  Texels small_;
  Stretches rows_;
  Stretches columns_;
  /// The sums of the result's rows `next_` and the one after it, by columns of the original.
  std::vector<std::vector<glm::vec4>> sums_;
  int added_ = 0;
  int next_ = 0;
};

// Inline, as painters call these for every pixel.

inline Texels::Texel Texels::Round(glm::vec4 channels) {
  const auto round = [](float value) { return std::clamp(value + 0.5f, 0.0f, kFull); };
  return {round(channels.r), round(channels.g), round(channels.b), round(channels.a)};
}

inline glm::vec4 Texels::Sample(Vec2 uv) const {
  const auto mix = [](glm::vec4 from, glm::vec4 to, float amount) { return from + (to - from) * amount; };
  const Vec2 size(width, height);
  const float x = std::clamp(uv.x * size.x - 0.5f, 0.0f, size.x - 1);
  const float y = std::clamp((1 - uv.y) * size.y - 0.5f, 0.0f, size.y - 1);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, width - 1);
  const int bottom = std::min(top + 1, height - 1);
  const Vec2 between = Vec2(x, y) - Vec2(left, top);
  return mix(mix(At(left, top), At(right, top), between.x),
             mix(At(left, bottom), At(right, bottom), between.x), between.y);
}

}  // namespace nestwell
