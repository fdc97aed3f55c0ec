/*
 * Gives three outcomes for a swap of two special chips. In each, Prepare takes what is needed from
 * the chips, be it a cell, a colour, a score or a ready task, and the later steps work from that
 * alone without touching the chips again. Prepare must therefore come before Activate.
 */
#include "match3/content/mixes/mixes.h"

#include <stdexcept>

#include "match3/content/neighbours.h"
#include "match3/kit/score_effect.h"

namespace nestwell {
namespace {

constexpr double kSecondsPerRing = 0.1;
constexpr float kShoveRadius = 8;
constexpr float kShoveForce = 60;

}  // namespace

void BigExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
  position = secondChip.slot->position;
  score = firstChip.RewardOrZero() + secondChip.RewardOrZero();
  color = firstChip.ColorOrUnknown();
}

Task BigExplosionMix::Destroying() {
  IChip::Explode(GetNode().Position(), kShoveRadius, kShoveForce);
  const std::array rings{Neighbours::Ring(position, 1), Neighbours::Ring(position, 2)};
  // Both rings, at most 8 and 16 cells, go into one group, so a cell hit in the first wave already
  // carries the context of the whole blast.
  auto group = rings.front();
  group.insert(group.end(), rings.back().begin(), rings.back().end());
  const HitContext blast(std::move(group), HitReason::BombExplosion);

  for (const auto& ring : rings) {
    for (const Ref<Slot>& cell : ring) cell->HitAndScore(blast);
    co_await Seconds(kSecondsPerRing);
  }
  ScoreEffect::ShowScore(Slot::HasSlot(position)->Centre(), score, color, 2);
}

void CrossExplosionMix::Describe(Schema& schema) {
  IChipMix::Describe(schema);
  lines.Describe(schema);
}

void CrossExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
  position = secondChip.slot->position;
  // The first chip comes last, so its colour wins when both have a physical one. With neither, the
  // colour stays as it was.
  for (const ItemColor own : {secondChip.ColorOrUnknown(), firstChip.ColorOrUnknown()}) {
    if (ItemColorUtils::IsPhysicalColor(own)) color = own;
  }
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
  lines.Aim(effect);
  effect.Repaint(color);
}

Task CrossExplosionMix::Destroying() {
  return lines.Sweep(position, {.firstDistance = 0, .shoveRadius = 4, .shoveForce = 20});
}

void IMixableChipMix::Prepare(IChip& firstChip, IChip& secondChip) {
  auto* first = firstChip.As<IMixable>();
  auto* second = secondChip.As<IMixable>();
  if (!first && !second) {
    throw std::logic_error("IMixableChipMix: one of mixed chips must implement IMixable interface");
  }
  // The comparison is strict, so priorities of 5 and 5 let the second chip lead. A missing second
  // leaves the first, which the check above has then proved present.
  const bool first_leads =
      first && (!second || first->GetMixingLogicPriority() > second->GetMixingLogicPriority());
  logic = first_leads ? first->Mixing(secondChip) : second->Mixing(firstChip);
}

}  // namespace nestwell
