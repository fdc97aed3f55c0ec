#include "engine/graphics/texels.h"

#include <cstring>

namespace nestwell {
namespace {

constexpr glm::vec4 kLuminance{0.30f, 0.59f, 0.11f, 0};

glm::vec4 Mix(glm::vec4 from, glm::vec4 to, float amount) { return from + (to - from) * amount; }

/// The mean of `value(i)` over the `index`-th of `parts` equal stretches of `length` cells.
template <class Value>
glm::vec4 MeanOver(int index, int parts, int length, Value value) {
  const int begin = index * length;
  const int end = begin + length;
  glm::vec4 sum{};
  for (int cell = begin / parts; cell * parts < end; ++cell) {
    const int overlap = std::min(end, (cell + 1) * parts) - std::max(begin, cell * parts);
    sum += value(cell) * static_cast<float>(overlap);
  }
  return sum / static_cast<float>(length);
}

}  // namespace

Texels Texels::Filled(int width, int height, Texel value) {
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, value)};
}

Texels Texels::FromBitmap(const Bitmap& bitmap) {
  Texels texels = Filled(bitmap.width, bitmap.height);
  std::copy_n(bitmap.pixels.data(), std::min(bitmap.pixels.size(), texels.values.size() * sizeof(Texel)),
              reinterpret_cast<std::uint8_t*>(texels.values.data()));
  for (Texel& texel : texels.values) {
    if (texel.a == kFull) continue;
    const float opacity = texel.a / kFull;
    texel = Round(glm::vec4(texel) * glm::vec4(opacity, opacity, opacity, 1));
  }
  return texels;
}

Bitmap Texels::ToBitmap() const {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(values.size() * sizeof(Texel))};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float boost = values[i].a == 0 ? 0 : kFull / values[i].a;
    const Texel straight = Round(glm::vec4(values[i]) * glm::vec4(boost, boost, boost, 1));
    std::memcpy(&bitmap.pixels[i * sizeof(Texel)], &straight, sizeof(Texel));
  }
  return bitmap;
}

Texels::Texel Texels::Round(glm::vec4 channels) {
  const auto round = [](float value) { return std::clamp(value + 0.5f, 0.0f, kFull); };
  return {round(channels.r), round(channels.g), round(channels.b), round(channels.a)};
}

glm::vec4 Texels::Premultiplied(Color color) {
  return glm::vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1) * Clamp01(color.a);
}

glm::vec4 Texels::Sample(Vec2 uv) const {
  const Vec2 size(width, height);
  const float x = std::clamp(uv.x * size.x - 0.5f, 0.0f, size.x - 1);
  const float y = std::clamp((1 - uv.y) * size.y - 0.5f, 0.0f, size.y - 1);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, width - 1);
  const int bottom = std::min(top + 1, height - 1);
  const Vec2 between = Vec2(x, y) - Vec2(left, top);
  return Mix(Mix(At(left, top), At(right, top), between.x),
             Mix(At(left, bottom), At(right, bottom), between.x), between.y);
}

Texels Texels::Halved(int times) const {
  const auto halve = [times](int side) { return ((side - 1) >> times) + 1; };
  Texels small = Filled(halve(width), halve(height));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      small.At(x, y) = Round(MeanOver(y, small.height, height, [&](int row) {
        return MeanOver(x, small.width, width, [&](int column) { return glm::vec4(At(column, row)); });
      }));
    }
  }
  return small;
}

Texels Texels::Greyed() const {
  Texels grey = *this;
  for (Texel& texel : grey.values) {
    const glm::vec4 shares = glm::vec4(texel) * kLuminance;
    const float light = shares.r + shares.g + shares.b;
    texel = Round({light, light, light, texel.a});
  }
  return grey;
}

}  // namespace nestwell
