#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Image;

/// The pictures that a room's slots may show. While a room has one, names are looked up in it alone.
class ImagesLibrary : public Component {
 public:
  static inline Ref<ImagesLibrary> instance;

  std::vector<Sprite> allFurnitures;
  std::vector<Sprite> allThumbnails;

  /// Both take a design's name, and give none for one that is absent.
  Sprite GetSpriteByName(std::string_view name) const;
  Sprite GetThumbnailByName(std::string_view name) const;

  /// From the room's library or, without one, from the resources.
  static Sprite FindSprite(std::string_view name);
  static Sprite FindThumbnail(std::string_view name);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
};

/// Shows a piece of furniture at its own size. Its node's parent is what stands in the room: that takes the
/// position, and the picture too if it has an image.
void PlaceFurniture(Image& image, const Sprite& sprite, Vec2 position);

}  // namespace nestwell
