/*
 * Finds pictures by design name and fits them to furniture nodes. The static lookups ask the live
 * library if there is one and the resources otherwise, and both routes build thumbnail names in
 * the same way.
 */
#include "rooms/slots/images_library.h"

#include <algorithm>
#include <string>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"

namespace nestwell {
namespace {

// A design called "sofa" is looked up as "thumbnails/sofa".
std::string ThumbnailName(std::string_view design) { return "thumbnails/" + std::string(design); }

Sprite FirstNamed(const std::vector<Sprite>& sprites, std::string_view name) {
  // Searches in list order, so the first of two sprites with the same name wins.
  const auto found = std::ranges::find(sprites, name, &Sprite::Name);
  return found == sprites.end() ? Sprite() : *found;
}

void ShowAtNativeSize(Image& image, const Sprite& sprite) {
  image.sprite = sprite;
  image.GetNode().SetSize(sprite.Size());
}

}  // namespace

Sprite ImagesLibrary::GetSpriteByName(std::string_view name) const { return FirstNamed(allFurnitures, name); }

Sprite ImagesLibrary::GetThumbnailByName(std::string_view name) const {
  return FirstNamed(allThumbnails, ThumbnailName(name));
}

Sprite ImagesLibrary::FindSprite(std::string_view name) {
  return instance ? instance->GetSpriteByName(name) : Sprite::Find(name);
}

Sprite ImagesLibrary::FindThumbnail(std::string_view name) {
  return instance ? instance->GetThumbnailByName(name) : Sprite::Find(ThumbnailName(name));
}

void ImagesLibrary::Describe(Schema& schema) {
  schema.Field("allFurnitures", allFurnitures);
  schema.Field("allThumbnails", allThumbnails);
}

void PlaceFurniture(Image& image, const Sprite& sprite, Vec2 position) {
  // The image's node must have a parent, since that is what gets moved.
  const auto parent = image.GetNode().Parent();
  parent->anchoredPosition = position;
  if (const auto copy = parent->Get<Image>()) ShowAtNativeSize(*copy, sprite);
  ShowAtNativeSize(image, sprite);
  // Clears the picture's own offset, so that the parent's position alone decides where the
  // furniture stands.
  image.GetNode().SetLocalPosition({});
}

}  // namespace nestwell
