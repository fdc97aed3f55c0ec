/*
 * Draws a second sprite over the node's own through a child that is made on first use and kept for
 * later calls.
 */
#include "base/fitting/sprite_helper.h"

#include "engine/core/node.h"
#include "engine/view/sprite_renderer.h"

namespace nestwell {

void SpriteHelper::SetTeture(const Sprite& texture) {
  // The node needs a SpriteRenderer of its own: its layer and order are copied at each call, so
  // the overlay follows later changes to them.
  const auto renderer = Get<SpriteRenderer>();
  if (!overlay_) {
    overlay_ = Node::Create("Helper", GetNode());
    overlay_->Add<SpriteRenderer>();
  }
  const Vec2 size = GetNode().Size();
  // A node without a size falls back on its sprite's size, converted from pixels to units.
  overlay_->SetSize(size != Vec2{} ? size : renderer->sprite.Size() / SpriteRenderer::kPixelsPerUnit);

  const auto picture = overlay_->Get<SpriteRenderer>();
  picture->sprite = texture;
  picture->sortingLayer = renderer->sortingLayer;
  picture->order = renderer->order;
}

}  // namespace nestwell
