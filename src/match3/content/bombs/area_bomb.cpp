/*
 * Sets off the two bombs that hit the cells around them. Both shove what is near and start their
 * clip, then give Blast a centre and a starting group. Blast adds the neighbours to that group and
 * hits its cells with one shared context.
 */
#include "match3/content/bombs/area_bomb.h"

#include "match3/board/slot.h"

namespace nestwell {
namespace {

constexpr float kShoveRadius = 3;
constexpr float kShoveForce = 100;
constexpr double kGrayFuseSeconds = 0.1;

/// Hits the cells of the group and those around the centre, together. Walls are no shelter.
void Blast(int2 centre, std::vector<Ref<Slot>> group) {
  for (const Side side : Utils::allSides) group.push_back(Slot::allActive.Get(centre + side));
  const HitContext blast(std::move(group), HitReason::BombExplosion);
  for (const Ref<Slot>& cell : blast.group) cell->HitAndScore(blast);
}

}  // namespace

Task SimpleBomb::Destroying() {
  Explode(GetNode().Position(), kShoveRadius, kShoveForce);
  Perform("Destroying");
  Blast(slot->position, {slot});
  co_await ClipEnd("Destroying");
}

Task GrayBomb::Destroying() {
  Explode(GetNode().Position(), kShoveRadius, kShoveForce);
  // Read before the fuse, since the slot may no longer be set once it has burnt.
  const int2 centre = slot->position;
  Perform("Destroying");
  co_await Seconds(kGrayFuseSeconds);
  Blast(centre, {});
  co_await ClipEnd("Destroying");
}

}  // namespace nestwell
