#include "engine/graphics/png.h"

#include <sstream>

#include <png.h>

namespace nestwell {
namespace {

using namespace std::string_view_literals;

constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kClosing = "IEND\xae\x42\x60\x82"sv;
constexpr auto kSliceKeyword = "tEXtslice\0"sv;
constexpr std::size_t kSecondChunk = 33;
constexpr std::size_t kColorType = 25;
constexpr std::size_t kNumberBytes = 4;

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(offset, kNumberBytes)) {
    number = number << 8 | static_cast<std::uint8_t>(byte);
  }
  return number;
}

Insets ReadSlice(std::string_view chunk) {
  if (chunk.size() < kNumberBytes) return {};
  const std::string_view body = chunk.substr(kNumberBytes, kNumberBytes + NumberAt(chunk, 0));
  if (!body.starts_with(kSliceKeyword)) return {};

  std::istringstream numbers{std::string(body.substr(kSliceKeyword.size()))};
  Insets slice;
  numbers >> slice.left >> slice.top >> slice.right >> slice.bottom;
  return numbers ? slice : Insets{};
}

/// Plain RGB is opaque, unless a chunk between the header and the pixels names a clear colour.
bool IsOpaque(std::string_view bytes) {
  if (bytes[kColorType] != PNG_COLOR_TYPE_RGB) return false;
  for (std::size_t at = kSecondChunk; at + 2 * kNumberBytes <= bytes.size();
       at += 3 * kNumberBytes + NumberAt(bytes, at)) {
    const std::string_view type = bytes.substr(at + kNumberBytes, kNumberBytes);
    if (type == "IDAT" || type == "tRNS") return type == "IDAT";
  }
  return false;
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(std::string_view bytes) {
  if (bytes.size() < kSecondChunk || !bytes.starts_with(kOpening)) return std::nullopt;
  const std::uint32_t width = NumberAt(bytes, kOpening.size());
  const std::uint32_t height = NumberAt(bytes, kOpening.size() + kNumberBytes);
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
  return PngHeader{static_cast<int>(width), static_cast<int>(height), ReadSlice(bytes.substr(kSecondChunk)),
                   IsOpaque(bytes)};
}

bool DecodePng(std::string_view bytes, std::span<std::byte> pixels) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (bytes.rfind(kClosing) == std::string_view::npos ||
      png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  const bool whole = PNG_IMAGE_SIZE(image) == pixels.size() &&
                     png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return whole;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  const auto header = PngHeader::Read(bytes);
  if (!header) return std::nullopt;
  Bitmap bitmap{header->width, header->height};
  bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
  if (!DecodePng(bytes, std::as_writable_bytes(std::span(bitmap.pixels)))) return std::nullopt;
  return bitmap;
}

std::string Bitmap::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0) return {};
  return bytes.substr(0, size);
}

}  // namespace nestwell
