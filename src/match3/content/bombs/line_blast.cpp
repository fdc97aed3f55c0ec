/*
 * Sends a wave along up to eight rays and hits the cells it reaches, one distance at a time. Sweep
 * first walks the rays to collect the whole group, then walks them again with pauses, hitting as
 * it goes. Both walks take their points from FrontsAt and end at the first distance where it
 * returns nothing.
 */
#include "match3/content/bombs/line_blast.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/slot.h"
#include "match3/content/effects/particle_effect.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr double kSecondsPerStep = 0.06;

struct Flag {
  const char* name;
  bool LineBlast::* isSet;
  Side side;
};

// Ties each flag to its schema name and its side. Sides returns them in this order, so the rows
// must stay clockwise from the top.
constexpr Flag kFlags[] = {
    {"top", &LineBlast::top, Side::Top},          {"topRight", &LineBlast::topRight, Side::TopRight},
    {"right", &LineBlast::right, Side::Right},    {"bottomRight", &LineBlast::bottomRight, Side::BottomRight},
    {"bottom", &LineBlast::bottom, Side::Bottom}, {"bottomLeft", &LineBlast::bottomLeft, Side::BottomLeft},
    {"left", &LineBlast::left, Side::Left},       {"topLeft", &LineBlast::topLeft, Side::TopLeft},
};

/// Where one ray is at one step: the point on its axis, then those beside it.
using Front = std::vector<int2>;

/// The rays that are still within the area in play at that distance.
std::vector<Front> FrontsAt(const LineBlast& blast, int2 centre, int distance) {
  std::vector<Side> sides = blast.Sides();
  std::ranges::sort(sides);
  std::vector<Front> fronts;
  for (const Side side : sides) {
    const int2 axis = centre + Utils::ToInt2(side) * distance;
    // Only the axis is tested, and against the area rather than for a slot. A hole therefore does
    // not stop a ray, but a wide ray ends as soon as its middle leaves the area.
    if (!SessionInfo::current->activeArea.IsItInclude(axis)) continue;
    // Two of the eight sides make a right angle. With offset 1, a ray to the right from (4, 4) has
    // at distance 2 the axis (6, 4) and beside it (6, 3) and (6, 5).
    const int2 hand = Utils::ToInt2(Utils::RotateSide(side, 2));
    Front& front = fronts.emplace_back(Front{axis});
    for (int aside = 1; aside <= blast.offset; ++aside) {
      front.insert(front.end(), {axis - hand * aside, axis + hand * aside});
    }
  }
  return fronts;
}

void AddCellsReached(std::vector<Ref<Slot>>& group, const LineBlast& blast, int2 centre) {
  for (int distance = 1;; ++distance) {
    const auto fronts = FrontsAt(blast, centre, distance);
    if (fronts.empty()) return;
    for (const Front& front : fronts) {
      for (const int2 point : front) {
        if (!Utils::Contains(group, Slot::HasSlot(point))) group.push_back(Slot::HasSlot(point));
      }
    }
  }
}

// Wide or neighbouring rays can share points, so each coordinate is noted at its first visit, even
// if no cell is there.
void Hit(int2 coord, std::vector<int2>& hitted, const HitContext& context) {
  if (Utils::Contains(hitted, coord)) return;
  hitted.push_back(coord);
  if (const Ref<Slot> cell = Slot::allActive.Get(coord)) cell->HitAndScore(context);
}

}  // namespace

std::vector<Side> LineBlast::Sides() const {
  std::vector<Side> sides;
  for (const Flag& flag : kFlags) {
    if (this->*flag.isSet) sides.push_back(flag.side);
  }
  return sides;
}

void LineBlast::Aim(IEffect& effect) const {
  if (auto* rays = effect.As<LineExplosionEffect>()) rays->SetSides(Sides());
}

Task LineBlast::Sweep(int2 centre, Wave wave) const {
  // A bomb's own cell is in its group. A mix's is not: the swap hits that one.
  std::vector<Ref<Slot>> group;
  if (wave.firstDistance > 0) group.push_back(Slot::HasSlot(centre));
  AddCellsReached(group, *this, centre);
  // Complete before the first hit, so that early and late cells are hit with the same group.
  const HitContext context(std::move(group), HitReason::BombExplosion);

  std::vector<int2> hitted;
  for (int distance = wave.firstDistance;; ++distance) {
    const auto fronts = FrontsAt(*this, centre, distance);
    for (const Front& front : fronts) {
      if (const Ref<Slot> axis = Slot::allActive.Get(front.front())) {
        IChip::Explode(axis->Centre(), wave.shoveRadius, wave.shoveForce);
      }
      for (const int2 point : front) Hit(point, hitted, context);
    }
    // Cells at distance 5 are hit about 0.24 seconds after those at distance 1. The empty step at
    // the end waits as well, which gives the last hits their time.
    co_await Seconds(kSecondsPerStep);
    if (fronts.empty()) co_return;
  }
}

void LineBlast::Describe(Schema& schema) {
  schema.Field("offset", offset);
  for (const Flag& flag : kFlags) schema.Field(flag.name, this->*flag.isSet);
}

}  // namespace nestwell
