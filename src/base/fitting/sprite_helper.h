#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Lays a hint's picture over its node's sprite, at the sprite's own size.
class SpriteHelper : public Component {
 public:
  /// None takes the picture away.
  void SetTeture(const Sprite& texture);

 private:
  Ref<Node> overlay_;
};

}  // namespace nestwell
