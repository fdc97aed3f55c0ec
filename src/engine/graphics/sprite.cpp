/*
 * Finds pictures by name or wraps bitmaps made in memory, and hands them out as sprites that share
 * them. A lookup goes through two caches first, and only then reads a file's header and makes a
 * picture with a decoder to be run later. Built-in pictures stay cached until the program ends,
 * while those from an archive are cached only as long as both they and the archive live.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/picture.h"
#include "platform/resources.h"

namespace nestwell {
namespace {

// Weak on both sides: the cache keeps neither the picture nor its archive alive.
struct BundledPicture {
  std::weak_ptr<Picture> picture;
  std::weak_ptr<const Resources::Archive> archive;
};

/// Beside a large built-in picture, the bake leaves a copy at half its size.
constexpr const char* kHalfCopyEnding = ".half.png";

std::map<std::string, std::shared_ptr<Picture>, std::less<>> built_in;
std::map<std::string, BundledPicture, std::less<>> bundled;

std::shared_ptr<const Texels> Decode(std::string_view bytes, int halvings) {
  auto texels = Texels::FromPng(bytes, halvings);
  return texels ? std::make_shared<Texels>(std::move(*texels)) : nullptr;
}

// Holds only the file's name and reads the file again at each decoding, so its bytes do not stay
// in memory.
Picture::Decoder DecoderOf(std::string file) {
  return
      [file = std::move(file)](int halvings) { return Decode(Resources::Read(file).value_or(""), halvings); };
}

// A built-in picture wins over a bundled one of the same name. Once its archive is gone, a bundled
// picture is no longer found even if a sprite still holds it, so the name is opened afresh.
std::shared_ptr<Picture> FindCached(std::string_view name) {
  if (const auto found = built_in.find(name); found != built_in.end()) return found->second;
  const auto found = bundled.find(name);
  return found == bundled.end() || found->second.archive.expired() ? nullptr : found->second.picture.lock();
}

std::shared_ptr<Picture> Open(const std::string& name) {
  const std::string file = "art/" + name + ".png";
  const auto header = PngHeader::Read(Resources::Read(file, PngHeader::kBytes).value_or(""));
  if (!header) return nullptr;

  const auto archive = Resources::ArchiveOf(file);
  if (!archive) {
    const std::string half = "art/" + name + kHalfCopyEnding;
    return built_in[name] = std::make_shared<Picture>(name, *header, DecoderOf(file),
                                                      Resources::Exists(half) ? DecoderOf(half) : nullptr);
  }
  // With its own copy of the file, a room still on screen survives the unmounting of its bundle.
  auto picture = std::make_shared<Picture>(
      name, *header, [bytes = archive->at(file)](int halvings) { return Decode(bytes, halvings); });
  // Replaces any entry left under this name by a picture or an archive that has gone.
  bundled[name] = {picture, archive};
  return picture;
}

}  // namespace

// A name without a picture is not remembered, so each search for it looks for the file again.
Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  sprite.picture_ = FindCached(name);
  if (!sprite) sprite.picture_ = Open(std::string(name));
  return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  Sprite sprite;
  if (bitmap.width <= 0 || bitmap.height <= 0) return sprite;
  // One made whole, such as a photo, hides what lies behind it, as a picture from a file says of itself.
  bool opaque = true;
  // Opacity is every fourth byte, from byte 3; the first one below 255 settles the answer.
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size() && opaque; alpha += 4)
    opaque = bitmap.pixels[alpha] == 255;
  // The texels are converted once and shared by every call at full size; a smaller copy is made
  // anew at each call.
  sprite.picture_ = std::make_shared<Picture>(
      "", PngHeader{.width = bitmap.width, .height = bitmap.height, .opaque = opaque},
      [texels = std::make_shared<const Texels>(Texels::FromBitmap(bitmap))](int halvings) {
        return halvings == 0 ? texels : std::make_shared<const Texels>(texels->Halved(halvings));
      });
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string kNoName;
  return picture_ ? picture_->Name() : kNoName;
}

Vec2 Sprite::Size() const { return picture_ ? picture_->Size() : Vec2{}; }

Insets Sprite::Slice() const { return picture_ ? picture_->Slice() : Insets{}; }

// The share 1 would fall one past the last cell, so it is held to it: of 4 columns, 0.5 gives
// column 2 and 1 gives column 3. The row is turned over, as `uv` starts at the bottom and texels
// at the top.
Color Sprite::ColorAt(Vec2 uv) const {
  const bool inside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;  // false for NaN too
  if (!picture_ || !inside) return kClear;
  const auto texels = picture_->GetTexels();
  const auto cell = [](float share, int count) {
    return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
  };
  const glm::vec4 texel =
      texels->At(cell(uv.x, texels->width), texels->height - 1 - cell(uv.y, texels->height));
  // Nothing can be divided by zero opacity. Otherwise the division undoes the premultiplying: red
  // 64 at opacity 128 is a red of 0.5.
  if (texel.a == 0) return kClear;
  return {texel.r / texel.a, texel.g / texel.a, texel.b / texel.a, texel.a / Texels::kFull};
}

}  // namespace nestwell
