#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Gives its node's image one of two looks: a gift on the quest screen, a treasure chest anywhere else.
class UIGiftSpriteHolder : public Component {
 public:
  Sprite sprite1;
  Sprite sprite2;
  Sprite sprite1Treasure;
  Sprite sprite2Treasure;

  void ChangeToSprite1() { Show(sprite1, sprite1Treasure); }
  void ChangeToSprite2() { Show(sprite2, sprite2Treasure); }

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ChangeToSprite1(); }

  void Show(const Sprite& among_quests, const Sprite& elsewhere);
};

}  // namespace nestwell
