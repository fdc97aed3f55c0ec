/*
 * Handles chips that do not score for themselves, and the two ways lava grows. Mixing throws lava
 * from a crater onto random cells, while LavaChipReaction turns one neighbouring chip into lava on
 * its turn. The static crushed flag links destruction to spreading: a destroyed LavaChip sets it,
 * and the next reaction uses it up.
 */
#include "match3/content/chips/stone_chip.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/content/neighbours.h"
#include "match3/kit/score_effect.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr int kFewestSplashes = 3;
constexpr int kMostSplashes = 8;
constexpr float kShoveRadius = 5;
constexpr float kShoveForce = 60;

// Leaving out lava keeps both ways of spreading from spending themselves on cells that already
// hold it.
bool CanMelt(IChip& chip) { return chip.destroyable() && !chip.Is<LavaChip>(); }

}  // namespace

Task InertChip::Destroying() { co_await Perform("Destroying"); }

void StoneChip::Initialize() {
  IChip::Initialize();
  Neighbours::TakeHitsFromMatches(*this, Neighbours::Stones::DoNotCount);
}

void LavaChip::Describe(Schema& schema) {
  StoneChip::Describe(schema);
  schema.Field("rocketEffect", rocketEffect);
}

void LavaChip::OnStart() {
  // Goals hear only of what is destroyed, and one that counts the lava must show that there is more.
  if (!SessionInfo::IsBeingPlayed()) return;
  for (const auto& goal : SessionInfo::current->goals) goal->ForceUpdateCounters();
}

Task LavaChip::Mixing(Ref<IChip> secondChip) {
  const Vec2 crater = GetNode().Position();
  IEffect::Show(destroyingEffect, crater);
  Explode(crater, kShoveRadius, kShoveForce);
  // Comes before the candidates are gathered, so the list reflects the board after the blast.
  ScorchNeighbours();

  const auto candidates = Slot::ActiveWhere([&](const Slot& cell) {
    // The mix partner is left out, and so are blocked and empty cells. The test for a chip must
    // stay ahead of CanMelt, which takes a reference.
    return !cell.block && cell.chip() && cell.chip() != secondChip && CanMelt(*cell.chip());
  });
  const int count = Random::Game().Range(kFewestSplashes, kMostSplashes + 1);
  for (const Ref<Slot>& cell : Utils::GetRandom(candidates, count)) {
    // Each cell turns to lava when its own strike arrives, which can be after this task has ended.
    StrikeEffect::Fire(rocketEffect, crater, *cell)->onReach.Connect(cell.Get(), [cell] {
      FieldAssistant::main->Add<LavaChip>(cell);
    });
  }
  // Nothing is awaited here; this statement is what makes the function a coroutine that yields a
  // Task.
  co_return;
}

void LavaChip::ScorchNeighbours() {
  const HitContext blast(HitReason::BombExplosion);
  int score = 0;
  // The scores of all the hits are summed, so one number appears over the crater instead of one
  // per neighbour.
  for (const Ref<Slot>& cell : Neighbours::Ring(slot->position, 1)) score += cell->Hit(blast);
  ScoreEffect::ShowScore(slot->Centre(), score, ItemColor::Uncolored, 2);
}

Task LavaChipReaction::React() {
  // Reads and clears the flag in one step. Two lava chips destroyed in the same move cost the lava
  // one turn, not two.
  if (std::exchange(LavaChip::crushed, false)) co_return;
  const Ref<Slot> cell = Utils::GetRandom(Neighbours::OpenTo<LavaChip>(CanMelt));
  if (!cell) co_return;
  cell->chip()->Hide();
  // The old chip is hidden and the cell emptied before the new lava is added to it.
  cell->SetChip(nullptr);
  FieldAssistant::main->Add<LavaChip>(cell);
  co_yield ReactionResult::Gravity;
}

}  // namespace nestwell
