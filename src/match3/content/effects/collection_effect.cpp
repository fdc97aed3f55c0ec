/*
 * Sends the picture of a collected item flying to a goal's counter and runs the caller's count
 * when it gets there. `Collect` places the effect, gives it the item's picture, aims it and
 * connects the count, all before `Play`. From then on the inherited flight moves it, asking
 * `Locate` each frame where the counter is.
 */
#include "match3/content/effects/collection_effect.h"

#include "engine/core/schema.h"
#include "engine/view/sprite_renderer.h"
#include "engine/view/view.h"
#include "level/hud/target_counter.h"
#include "match3/board/slot_content.h"
#include "match3/kit/set_sprite_color.h"

namespace nestwell {

Ref<CollectionEffect> CollectionEffect::Collect(const Ref<CollectionEffect>& original, ISlotContent& item,
                                                const Ref<TargetCounter>& counter, const Component& goal,
                                                std::function<void()> count) {
  if (!original || !counter) {
    count();
    return {};
  }
  const Ref<CollectionEffect> effect = Place(original, item.GetNode().Position(), item.ColorOrUnknown());
  effect->SetItem(item, item.ColorOrUnknown());
  effect->SetTarget(counter->nodeTarget ? counter->nodeTarget : counter->GetNode());
  effect->onReach.Connect(&goal, std::move(count));
  effect->Play();
  return effect;
}

void CollectionEffect::SetItem(ISlotContent& item, ItemColor color) {
  const Ref<Node> picture = item.GetNode().Find("Icon");
  if (!picture) return;
  const auto variants = picture->Get<SetSpriteColor>();
  // A picture for the colour comes first. Without one, the sprite that the item shows at this
  // moment is used.
  if (const Sprite variant = variants ? variants->GetSprite(color) : Sprite()) {
    SetIcon(variant);
  } else if (const auto renderer = picture->Get<SpriteRenderer>()) {
    SetIcon(renderer->sprite);
  }
}

void CollectionEffect::SetIcon(const Sprite& sprite) {
  const auto old_size = GetSpriteSize(std::exchange(icon->sprite, sprite));
  const auto new_size = GetSpriteSize(sprite);
  // With either picture missing there is no ratio to take, so the new one is shown at the old
  // scale.
  if (!old_size || !new_size) return;
  // The smaller ratio makes both sides fit. After a 2 by 2 picture, one of 4 by 1 gets min(0.5, 2)
  // = 0.5 and shows as 2 by 0.5.
  icon->GetNode().scale *= std::min(old_size->x / new_size->x, old_size->y / new_size->y);
}

std::optional<Vec2> CollectionEffect::GetSpriteSize(const Sprite& sprite) {
  if (!sprite) return std::nullopt;
  return sprite.Size() / SpriteRenderer::kPixelsPerUnit;
}

void CollectionEffect::SetOrder(int v) { icon->order += v; }

Vec2 CollectionEffect::Locate(Node& node) const { return View::PositionAsSeenBy(node, GetNode()); }

void CollectionEffect::Describe(Schema& schema) {
  NodeEffect::Describe(schema);
  schema.Field("icon", icon);
}

}  // namespace nestwell
