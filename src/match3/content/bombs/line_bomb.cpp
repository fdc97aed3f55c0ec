/*
 * Holds the blast until the clip releases it, then sweeps the lines from the neighbours outward.
 */
#include "match3/content/bombs/line_bomb.h"

#include "engine/core/schema.h"
#include "match3/board/slot.h"

namespace nestwell {

Task LineBomb::Destroying() {
  // Kept from before the waits, so that the sweep needs no slot.
  const int2 centre = slot->position;
  Perform("Destroying");
  while (animating) co_await NextFrame();
  co_await lines.Sweep(centre, {.firstDistance = 1, .shoveRadius = 3, .shoveForce = 13});
  co_await ClipEnd("Destroying");
}

void LineBomb::Describe(Schema& schema) {
  BombChip::Describe(schema);
  lines.Describe(schema);
  schema.Field("animating", animating);
}

}  // namespace nestwell
