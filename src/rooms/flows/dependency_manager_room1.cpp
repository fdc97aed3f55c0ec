/*
 * Dresses two pillows in every late update from the designs selected in their seat and in the
 * pillow slot. Arrange polls both selections, so neither slot has to announce a change.
 */
#include "rooms/flows/dependency_manager_room1.h"

#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rooms/slots/images_library.h"
#include "rooms/slots/scene_object.h"

namespace nestwell {

void DependencyManagerRoom1::OnLateUpdate() {
  Arrange(left);
  Arrange(right);
}

void DependencyManagerRoom1::Arrange(const Side& side) const {
  const int place = side.seat->tempSelectedOption;
  // A negative place must be ruled out here, because place indexes the arrays below.
  const bool shown = mainPillow->myImage->IsLive() && place >= 0;
  side.pillow->SetEnabled(shown);
  side.pillow->Get<Button>()->interactable = shown;
  if (!shown) return;

  const int design = mainPillow->tempSelectedOption;
  // With pillow design 1 and seat design 2 this picks designs[1], then names[2] and positions[2];
  // a negative pillow design falls back to the outlines.
  const Looks& looks = design >= 0 ? side.designs[design] : side.outlines;
  // The current sprite's name tells whether the look is already in place, which spares a lookup
  // and placement on each update.
  if (side.pillow->sprite.Name() == looks.names[place]) return;
  PlaceFurniture(*side.pillow, Sprite::Find(looks.names[place]), looks.positions[place]);
}

void DependencyManagerRoom1::Looks::Describe(Schema& schema) {
  schema.Field("names", names);
  schema.Field("positions", positions);
}

void DependencyManagerRoom1::Side::Describe(Schema& schema) {
  schema.Field("seat", seat);
  schema.Field("pillow", pillow);
  schema.Field("outlines", outlines);
  schema.Field("designs", designs);
}

void DependencyManagerRoom1::Describe(Schema& schema) {
  schema.Field("mainPillow", mainPillow);
  schema.Field("left", left);
  schema.Field("right", right);
}

}  // namespace nestwell
