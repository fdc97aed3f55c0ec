#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/sprite.h"
#include "match3/content/effects/strike_effect.h"

namespace nestwell {

class ISlotContent;
class SpriteRenderer;
class TargetCounter;

/// The picture of a collected piece on its way to a goal's counter.
class CollectionEffect final : public NodeEffect {
 public:
  Ref<SpriteRenderer> icon;

  /// Flies the item's picture to the counter and calls `count` on arrival, unless the goal is gone by then.
  /// With no original or no counter to fly to, it calls `count` at once and gives none.
  static Ref<CollectionEffect> Collect(const Ref<CollectionEffect>& original, ISlotContent& item,
                                       const Ref<TargetCounter>& counter, const Component& goal,
                                       std::function<void()> count);

  /// Shows the picture of the item's child "Icon", in that colour if it is a chip's.
  void SetItem(ISlotContent& item, ItemColor color = ItemColor::Unknown);
  /// Fits the picture into the box of the one before.
  void SetIcon(const Sprite& sprite);
  static std::optional<Vec2> GetSpriteSize(const Sprite& sprite);
  void SetOrder(int v);

  void Describe(Schema& schema) override;

 protected:
  Vec2 Locate(Node& node) const override;
};

}  // namespace nestwell
