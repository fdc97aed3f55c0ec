#include "engine/graphics/png.h"

#include <cstring>
#include <sstream>

#include <png.h>

namespace nestwell {
namespace {

using namespace std::string_view_literals;

constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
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

/// Whether every chunk's length, which libpng would take at its word, lies within the file, up to the end
/// chunk.
bool ChunksFit(std::string_view bytes) {
  constexpr std::size_t kChunkFrame = 3 * kNumberBytes;  // length, type and checksum
  for (std::size_t at = kOpening.size() - 2 * kNumberBytes; at + kChunkFrame <= bytes.size();) {
    const std::size_t length = NumberAt(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return false;
    if (bytes.substr(at + kNumberBytes, kNumberBytes) == "IEND") return true;
    at += kChunkFrame + length;
  }
  return false;
}

/// Ancillary chunks kept at most, and the bytes that any one of them may expand to: a picture of ours has one
/// small text chunk ("slice") and a background colour, so these leave room for a few more.
constexpr int kChunksKept = 32;
constexpr png_alloc_size_t kLargestChunk = png_alloc_size_t{1} << 20;

/// The bytes not yet read of a file in memory.
struct Source {
  std::string_view rest;
};

void ReadFromSource(png_structp png, png_bytep into, png_size_t size) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (size > source.rest.size()) png_error(png, "the file ends early");
  std::memcpy(into, source.rest.data(), size);
  source.rest.remove_prefix(size);
}

/// A damaged picture is the caller's to report, by name: libpng's own words are not printed.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Decodes into `pixels` as 8-bit RGBA. libpng reports an error by a long jump back here, so no object in
/// this frame has a destructor, and nothing set after `setjmp` is read after the jump.
bool ReadRgba(png_structp png, png_infop info, Source& source, std::span<std::byte> pixels) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp): libpng's way of reporting errors
  png_set_read_fn(png, &source, ReadFromSource);
  png_set_user_limits(png, PngHeader::kMaxSide, PngHeader::kMaxSide);
  png_set_chunk_cache_max(png, kChunksKept);
  png_set_chunk_malloc_max(png, kLargestChunk);
  png_read_info(png, info);

  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (row_bytes != std::size_t{4} * png_get_image_width(png, info) || row_bytes * height != pixels.size()) {
    return false;
  }
  auto* const first = reinterpret_cast<png_bytep>(pixels.data());
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 row = 0; row < height; ++row) png_read_row(png, first + row_bytes * row, nullptr);
  }
  png_read_end(png, nullptr);
  return true;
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
  if (!bytes.starts_with(kOpening) || !ChunksFit(bytes)) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Source source{bytes};
  const bool whole = info && ReadRgba(png, info, source, pixels);
  png_destroy_read_struct(&png, &info, nullptr);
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
