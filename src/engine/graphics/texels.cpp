#include "engine/graphics/texels.h"

#include <bit>
#include <cstring>

#include "engine/graphics/png.h"

namespace nestwell {
namespace {

constexpr glm::vec4 kLuminance{0.30f, 0.59f, 0.11f, 0};

glm::vec4 Mix(glm::vec4 from, glm::vec4 to, float amount) { return from + (to - from) * amount; }

void Premultiply(Texels& texels) {
  for (Texels::Texel& texel : texels.values) {
    if (texel.a == Texels::kFull) continue;
    const auto scaled = [opacity = texel.a](unsigned channel) { return (channel * opacity + 127) / 255; };
    texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
  }
}

/// How much of a cell lies in one stretch of a row or column.
struct Share {
  int cell;
  float weight;
};

/// For each of `parts` equal stretches of `length` cells, the cells in it, with weights that add up to 1.
std::vector<std::vector<Share>> Stretches(int parts, int length) {
  std::vector<std::vector<Share>> stretches(parts);
  for (int index = 0; index < parts; ++index) {
    const int begin = index * length;
    const int end = begin + length;
    for (int cell = begin / parts; cell * parts < end; ++cell) {
      const int overlap = std::min(end, (cell + 1) * parts) - std::max(begin, cell * parts);
      stretches[index].push_back({cell, static_cast<float>(overlap) / static_cast<float>(length)});
    }
  }
  return stretches;
}

// The compiler's own vectors, in which a texel's four channels are worked on at once.
using Channels = float __attribute__((ext_vector_type(4)));
using WholeChannels = int __attribute__((ext_vector_type(4)));
using PackedChannels = std::uint8_t __attribute__((ext_vector_type(4)));

Channels Unpack(Texels::Texel texel) {
  return __builtin_convertvector(__builtin_convertvector(std::bit_cast<PackedChannels>(texel), WholeChannels),
                                 Channels);
}

Texels::Texel Pack(Channels channels) {
  const auto whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
  return std::bit_cast<Texels::Texel>(__builtin_convertvector(whole, PackedChannels));
}

}  // namespace

Texels Texels::Filled(int width, int height, Texel value) {
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, value)};
}

Texels Texels::FromBitmap(const Bitmap& bitmap) {
  Texels texels = Filled(bitmap.width, bitmap.height);
  std::copy_n(bitmap.pixels.data(), std::min(bitmap.pixels.size(), texels.values.size() * sizeof(Texel)),
              reinterpret_cast<std::uint8_t*>(texels.values.data()));
  Premultiply(texels);
  return texels;
}

std::optional<Texels> Texels::FromPng(std::string_view bytes) {
  const auto header = PngHeader::Read(bytes);
  if (!header) return std::nullopt;
  Texels texels = Filled(header->width, header->height);
  if (!DecodePng(bytes, std::as_writable_bytes(std::span(texels.values)))) return std::nullopt;
  if (!header->opaque) Premultiply(texels);
  return texels;
}

Bitmap Texels::ToBitmap() const {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(values.size() * sizeof(Texel))};
  CopyRows(0, height, bitmap);
  return bitmap;
}

void Texels::CopyRows(int first, int end, Bitmap& bitmap) const {
  for (auto i = static_cast<std::size_t>(first) * width; i < static_cast<std::size_t>(end) * width; ++i) {
    Texel straight = values[i];
    if (straight.a != kFull) {  // an opaque one, as all of a screen are, is as it was
      const float boost = straight.a == 0 ? 0 : kFull / straight.a;
      straight = Round(glm::vec4(straight) * glm::vec4(boost, boost, boost, 1));
    }
    std::memcpy(&bitmap.pixels[i * sizeof(Texel)], &straight, sizeof(Texel));
  }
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
  const auto rows = Stretches(small.height, height);
  const auto columns = Stretches(small.width, width);
  std::vector<Channels> line;
  for (int y = 0; y < small.height; ++y) {
    line.assign(width, 0);
    for (const auto [row, weight] : rows[y]) {
      for (int x = 0; x < width; ++x) line[x] += Unpack(At(x, row)) * weight;
    }
    for (int x = 0; x < small.width; ++x) {
      Channels mean = 0;
      for (const auto [column, weight] : columns[x]) mean += line[column] * weight;
      small.At(x, y) = Pack(mean);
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
