#include "engine/graphics/png.h"

#include <sstream>

#include <SDL_image.h>

namespace nestwell {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kClosing = "IEND\xae\x42\x60\x82"sv;
constexpr auto kSliceKeyword = "tEXtslice\0"sv;
constexpr std::size_t kSecondChunk = 33;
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

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(std::string_view bytes) {
  if (bytes.size() < kSecondChunk || !bytes.starts_with(kOpening)) return std::nullopt;
  const std::uint32_t width = NumberAt(bytes, kOpening.size());
  const std::uint32_t height = NumberAt(bytes, kOpening.size() + kNumberBytes);
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
  return PngHeader{static_cast<int>(width), static_cast<int>(height), ReadSlice(bytes.substr(kSecondChunk))};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  if (!PngHeader::Read(bytes) || bytes.rfind(kClosing) == std::string_view::npos) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  return Bitmap{rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->pitch} * rgba->h}};
}

std::string Bitmap::ToPng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                           height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) return {};
  return bytes;
}

}  // namespace nestwell
