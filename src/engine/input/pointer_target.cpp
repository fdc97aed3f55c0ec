/*
 * Decides whether a target accepts input and whether a point hits it, and maps screen positions
 * back into its node's units.
 */
#include "engine/input/pointer_target.h"

#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/view/group.h"
#include "engine/view/view.h"

namespace nestwell {

bool PointerTarget::IsInteractable() const {
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    const auto group = node->Get<Group>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

bool PointerTarget::IsHitAt(Vec2 point) const {
  // An image on the node has the sole say: while it is disabled nothing is hit, with no fallback
  // to the rectangle.
  const auto image = Get<Image>();
  return image ? image->IsEnabled() && image->Covers(point) : GetNode().LocalRect().Contains(point);
}

void PointerTarget::Describe(Schema& schema) { schema.Field("interactable", interactable); }

Transform PointerTarget::ScreenToLocal() const {
  return (View::WorldToScreen(GetNode()) * GetNode().ToWorld()).Inverse();
}

}  // namespace nestwell
