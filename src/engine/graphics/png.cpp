#include "engine/graphics/png.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include <png.h>

namespace nestwell {
namespace {

using namespace std::string_view_literals;

constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kSliceKeyword = "tEXtslice\0"sv;
constexpr std::size_t kSecondChunk = 33;
constexpr std::size_t kColorType = 25;
constexpr std::size_t kInterlace = 28;
constexpr std::size_t kRgbaBytes = 4;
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

/// Where the decoded rows go: all of them into `pixels`, or, with `take`, each in turn into `pixels`, which
/// is one row long, and then handed to `take`.
struct Destination {
  std::span<std::byte> pixels;
  const std::function<void()>* take = nullptr;
};

/// Decodes as 8-bit RGBA. libpng reports an error by a long jump back here, so no object in this frame has a
/// destructor, and nothing set after `setjmp` is read after the jump.
bool ReadRgba(png_structp png, png_infop info, Source& source, Destination destination) {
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
  const png_uint_32 rows_held = destination.take ? 1 : height;
  if (row_bytes != kRgbaBytes * png_get_image_width(png, info) ||
      row_bytes * rows_held != destination.pixels.size() || (destination.take && passes != 1)) {
    return false;
  }
  auto* const first = reinterpret_cast<png_bytep>(destination.pixels.data());
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 row = 0; row < height; ++row) {
      png_read_row(png, first + row_bytes * (row % rows_held), nullptr);
      if (destination.take) (*destination.take)();
    }
  }
  png_read_end(png, nullptr);
  return true;
}

bool Decode(std::string_view bytes, Destination destination) {
  if (!bytes.starts_with(kOpening) || !ChunksFit(bytes)) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Source source{bytes};
  const bool whole = info && ReadRgba(png, info, source, destination);
  png_destroy_read_struct(&png, &info, nullptr);
  return whole;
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

bool DecodePng(std::string_view bytes, std::span<std::byte> pixels) { return Decode(bytes, {pixels}); }

bool DecodePngRows(std::string_view bytes, std::span<std::byte> row, const std::function<void()>& take) {
  const auto header = PngHeader::Read(bytes);
  if (!header || row.size() != kRgbaBytes * header->width) return false;
  if (bytes[kInterlace] == PNG_INTERLACE_NONE) return Decode(bytes, {row, &take});

  std::vector<std::byte> pixels(row.size() * header->height);
  if (!DecodePng(bytes, pixels)) return false;
  for (auto rest = std::span(pixels); !rest.empty(); rest = rest.subspan(row.size())) {
    std::ranges::copy(rest.first(row.size()), row.begin());
    take();
  }
  return true;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  const auto header = PngHeader::Read(bytes);
  if (!header) return std::nullopt;
  Bitmap bitmap{header->width, header->height};
  bitmap.pixels.resize(kRgbaBytes * bitmap.width * bitmap.height);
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
