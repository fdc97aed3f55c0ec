/*
 * Converts pixels between straight and premultiplied colour, and makes smaller or grey copies of
 * them. Shrinking is done by `HalvingRows`, which takes the original's rows in order from the top,
 * adds each to the result rows it overlaps, and averages across the columns once a result row is
 * complete. It therefore needs only two rows of sums, and a PNG can be shrunk as it is decoded
 * without ever being held at full size. Averages are taken of premultiplied texels, so that clear
 * ones lend no colour.
 */
#include "engine/graphics/texels.h"

#include <bit>
#include <cstring>

#include "engine/graphics/png.h"
#include "engine/graphics/texel_channels.h"

namespace nestwell {
namespace {

constexpr glm::vec4 kLuminance{0.30f, 0.59f, 0.11f, 0};

// Rounds to the nearest whole number: 200 at opacity 128 gives (25600 + 127) / 255 = 100. No
// channel ends above the opacity, and opaque texels would come out unchanged, so they are skipped.
void Premultiply(std::span<Texels::Texel> texels) {
  for (Texels::Texel& texel : texels) {
    if (texel.a == Texels::kFull) continue;
    const auto scaled = [opacity = texel.a](unsigned channel) { return (channel * opacity + 127) / 255; };
    texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
  }
}

using namespace TexelChannels;

// Adding a half and cutting off the fraction rounds to the nearest. Nothing is clamped, so
// channels must lie within 0 to 255, as weighted means of texels do.
Texels::Texel Pack(Channels channels) {
  const auto whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
  return std::bit_cast<Texels::Texel>(__builtin_convertvector(whole, PackedChannels));
}

/// The sums are kept in this form only to spare the header the compiler's own vectors.
Channels Loaded(glm::vec4 sum) { return std::bit_cast<Channels>(sum); }
glm::vec4 Stored(Channels sum) { return std::bit_cast<glm::vec4>(sum); }

}  // namespace

Texels Texels::Filled(int width, int height, Texel value) {
  // Widened before multiplying, so that a large picture's count does not overflow an `int`.
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, value)};
}

Texels Texels::FromBitmap(const Bitmap& bitmap) {
  Texels texels = Filled(bitmap.width, bitmap.height);
  // Copies no more than both sides hold: a short bitmap leaves the remaining texels as they were
  // filled, and a long one is cut off.
  std::copy_n(bitmap.pixels.data(), std::min(bitmap.pixels.size(), texels.values.size() * sizeof(Texel)),
              reinterpret_cast<std::uint8_t*>(texels.values.data()));
  Premultiply(texels.values);
  return texels;
}

std::optional<Texels> Texels::FromPng(std::string_view bytes, int halvings) {
  const auto header = PngHeader::Read(bytes);
  if (!header) return std::nullopt;
  if (halvings == 0) {
    Texels texels = Filled(header->width, header->height);
    if (!DecodePng(bytes, std::as_writable_bytes(std::span(texels.values)))) return std::nullopt;
    if (!header->opaque) Premultiply(texels.values);
    return texels;
  }
  HalvingRows halving(header->width, header->height, halvings);
  // One row's buffer, reused for each row decoded.
  std::vector<Texel> row(header->width);
  const bool whole = DecodePngRows(bytes, std::as_writable_bytes(std::span(row)), [&] {
    // Must come before the averaging: opaque red beside clear green then gives half-opaque red,
    // with no green in it.
    if (!header->opaque) Premultiply(row);
    halving.Add(row);
  });
  if (!whole) return std::nullopt;
  return std::move(halving).Take();
}

Bitmap Texels::ToBitmap() const {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(values.size() * sizeof(Texel))};
  CopyRows(0, height, bitmap);
  return bitmap;
}

// `end` is exclusive, and the bitmap must already have the full size. Only the given rows are
// written, so separate ranges can be copied at once by several threads.
void Texels::CopyRows(int first, int end, Bitmap& bitmap) const {
  for (auto i = static_cast<std::size_t>(first) * width; i < static_cast<std::size_t>(end) * width; ++i) {
    Texel straight = values[i];
    if (straight.a != kFull) {  // an opaque one, as all of a screen are, is as it was
      // Zero opacity has no colour to restore and becomes clear black. Rounding loses a little:
      // 200 at opacity 128 was stored as 100 and comes back as 199.
      const float boost = straight.a == 0 ? 0 : kFull / straight.a;
      straight = Round(glm::vec4(straight) * glm::vec4(boost, boost, boost, 1));
    }
    std::memcpy(&bitmap.pixels[i * sizeof(Texel)], &straight, sizeof(Texel));
  }
}

// Gives shares from 0 to 1; callers multiply by `kFull` before rounding to a texel.
glm::vec4 Texels::Premultiplied(Color color) {
  return glm::vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1) * Clamp01(color.a);
}

Texels Texels::Halved(int times) const {
  HalvingRows halving(width, height, times);
  for (int y = 0; y < height; ++y) halving.Add(Row(y));
  return std::move(halving).Take();
}

// Works on the premultiplied channels directly: the weights add up to 1, so the grey is no greater
// than the opacity, which is kept.
Texels Texels::Greyed() const {
  Texels grey = *this;
  for (Texel& texel : grey.values) {
    const glm::vec4 shares = glm::vec4(texel) * kLuminance;
    const float light = shares.r + shares.g + shares.b;
    texel = Round({light, light, light, texel.a});
  }
  return grey;
}

HalvingRows::HalvingRows(int width, int height, int times) {
  // Halves rounding up, and never below 1: a side of 5 becomes 3 after one halving and 2 after
  // two.
  const auto halve = [times](int side) { return ((side - 1) >> times) + 1; };
  small_ = Texels::Filled(halve(width), halve(height));
  rows_ = Divide(small_.height, height);
  columns_ = Divide(small_.width, width);
  sums_.assign(2, std::vector<glm::vec4>(width));
}

// Finds which cells each part covers and by what share, in whole units where a cell is `parts`
// long and a part is `length` long. For 3 parts of 5 cells, part 0 spans units 0 to 5: cell 0
// gives 3/5 and cell 1 gives 2/5. Part 1 takes 1/5, 3/5 and 1/5 of cells 1 to 3. Each part's
// shares add up to 1.
HalvingRows::Stretches HalvingRows::Divide(int parts, int length) {
  Stretches stretches(parts);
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

// Rows must come in order from the top, as `added_` alone tells which one this is. Rows of another
// length, or after the result is complete, are ignored. From 5 rows to 3, row 1 adds 2/5 of itself
// to result row 0, which it completes, and 1/5 to result row 1.
void HalvingRows::Add(std::span<const Texels::Texel> row) {
  if (next_ == small_.height || row.size() != sums_[0].size()) return;
  // A row of the original lies in at most two of the result, which is never taller than it
  for (int y = next_; y < std::min(next_ + 2, small_.height) && rows_[y].front().cell <= added_; ++y) {
    // A stretch's cells are consecutive, so the distance from its first is the index of this row's
    // weight.
    const float weight = rows_[y][added_ - rows_[y].front().cell].weight;
    // The two result rows that can be open at once are neighbours, so odd and even never share
    // sums.
    auto& sums = sums_[y % 2];
    for (std::size_t x = 0; x < row.size(); ++x) sums[x] = Stored(Loaded(sums[x]) + Unpack(row[x]) * weight);
  }
  if (rows_[next_].back().cell == added_) Finish(next_++);
  ++added_;
}

void HalvingRows::Finish(int y) {
  auto& sums = sums_[y % 2];
  for (int x = 0; x < small_.width; ++x) {
    Channels mean = 0;
    for (const auto [column, weight] : columns_[x]) mean += Loaded(sums[column]) * weight;
    small_.At(x, y) = Pack(mean);
  }
  // Result row `y + 2` uses the same sums and must start from zero.
  std::ranges::fill(sums, glm::vec4(0));
}

// Moves the result out, so it is called last, once every row has been added.
Texels HalvingRows::Take() && { return std::move(small_); }

}  // namespace nestwell
