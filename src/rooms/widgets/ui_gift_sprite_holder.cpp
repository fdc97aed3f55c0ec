/*
 * Picks the image's sprite from a pair according to whether the quest scene is loaded, starting
 * with the first pair on creation.
 */
#include "rooms/widgets/ui_gift_sprite_holder.h"

#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace nestwell {

void UIGiftSpriteHolder::Show(const Sprite& among_quests, const Sprite& elsewhere) {
  const auto image = Get<Image>();
  // Checked only at the call, so a scene loaded later changes nothing until the next one.
  image->sprite = Scenes::IsLoaded("Quests") ? among_quests : elsewhere;
  // White leaves the sprite's own colours untinted.
  image->color = kWhite;
}

void UIGiftSpriteHolder::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("sprite1", sprite1);
  schema.Field("sprite2", sprite2);
  schema.Field("sprite1Treasure", sprite1Treasure);
  schema.Field("sprite2Treasure", sprite2Treasure);
  schema.Action("ChangeToSprite1", this, &UIGiftSpriteHolder::ChangeToSprite1);
  schema.Action("ChangeToSprite2", this, &UIGiftSpriteHolder::ChangeToSprite2);
}

}  // namespace nestwell
