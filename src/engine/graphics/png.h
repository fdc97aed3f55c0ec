#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace nestwell {

/// What the first bytes of a PNG file tell without decoding it.
struct PngHeader {
  /// Enough of a file to hold all of this.
  static constexpr std::size_t kBytes = 128;
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  /// From a text chunk "slice" right after the header chunk: "left top right bottom".
  Insets slice;
  /// Known to hide all that lies behind it.
  bool opaque = false;

  /// None for anything but the start of a PNG of a sane size.
  static std::optional<PngHeader> Read(std::string_view bytes);
};

/// Fills `pixels` as a `Bitmap` has them. False for anything but a whole PNG of just that size.
[[nodiscard]] bool DecodePng(std::string_view bytes, std::span<std::byte> pixels);

/// The same one row at a time, from the top: each is put into `row` and handed to `take`. False for anything
/// but a whole PNG of just that width, in which case the rows taken so far mean nothing. An interlaced file,
/// whose rows come in several passes, is decoded whole first.
[[nodiscard]] bool DecodePngRows(std::string_view bytes, std::span<std::byte> row,
                                 const std::function<void()>& take);

}  // namespace nestwell
