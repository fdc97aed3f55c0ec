#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "match3/board/item_color.h"

namespace nestwell {

class Drawable;

/// Makes one drawn thing on its node follow a chip colour, by tint or by picture.
class SetSpriteColor : public Component {
 public:
  enum class Target { Sprite, Image, Text, ParticleSystem, TrailRenderer };
  enum class Action { ChangeColor, ChangeSprite };

  struct SpriteInfo {
    ItemColor color = ItemColor::Red;
    Sprite sprite;

    void Describe(Schema& schema);
  };

  Target target = Target::Sprite;
  Action action = Action::ChangeColor;
  std::vector<SpriteInfo> sprites;

  /// A colour that has no picture changes nothing.
  void SetColor(ItemColor itemColor, bool changeAlpha = false);
  /// The same for every one on the node and below it, active or not.
  static void SetColorBelow(Node& node, ItemColor itemColor);
  /// None unless pictures are changed and one is listed for that colour.
  Sprite GetSprite(ItemColor color) const;

  /// What is driven; none when the node has nothing of the target's kind.
  Ref<Drawable> component() const;
  Color color() const;
  /// None for a target without a picture.
  Sprite sprite() const;

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
