/*
 * Moves a chip towards the centre of its cell, which is the zero of its node's `anchoredPosition`.
 * `OnUpdate` picks one course a frame: a non-zero `impuls` leads to `Wobble`, otherwise `Fall`
 * runs until the chip is at rest and gravity has nowhere to send it. `Slot::GravityReaction` may
 * change `slot` in the middle of either, so both read the member afresh afterwards. `Explode` only
 * adds to `impuls`, and later updates play the push out.
 */
#include "match3/board/chip.h"

#include "engine/core/time.h"
#include "engine/view/sprite_renderer.h"
#include "gamecore/maths/side.h"
#include "level/gui_script.h"
#include "match3/board/slot.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/saves/prefs.h"

namespace nestwell {
namespace {

// Falling
constexpr float kSpeedFactor = 5;
constexpr float kBoosterSpeedFactor = 0.5f;
/// A chip that gets faster than this jumps to its cell.
constexpr float kRunawaySpeed = 20;
constexpr float kLongestStepSeconds = 1.0f / 40;
/// Further than this from an axis, a chip heads for it at 45 degrees.
constexpr float kAxisReach = 0.1f;

// Wobbling
constexpr float kStrongestImpulse = 6;
constexpr float kSpentImpulse = 0.5f;
constexpr float kStiffness = 90;
constexpr float kDamping = 6;

// An offset of (0.5, -0.5) gives a diagonal heading; (0.5, 0.05) gives (-1, -0.05) before scaling,
// so the sideways part fades out as the axis gets near.
Vec2 HeadingFrom(Vec2 offset) {
  const auto along = [](float away) {
    return std::abs(away) > kAxisReach ? -std::copysign(1.0f, away) : -away;
  };
  return Normalized({along(offset.x), along(offset.y)});
}

/// The board's frame holds its pieces: a shove never carries one out past a side of its cell that has no cell
/// beyond it.
void KeepWithinBoard(const Slot& slot, Vec2& offset, Vec2& impulse) {
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> next = slot[side];
    if (next && next->isActiveSlot) continue;
    const Vec2 out(Utils::ToInt2(side));
    // For a side that points to (1, 0), an offset of (0.3, 0.1) becomes (0, 0.1): only the part
    // that leads outward is taken away.
    if (const float beyond = Dot(offset, out); beyond > 0) offset -= out * beyond;
    if (const float outward = Dot(impulse, out); outward > 0) impulse -= out * outward;
  }
}

void ReportMoveFinished(bool finished) {
  if (gui_script::ins) gui_script::ins->moveFinished = finished;
}

}  // namespace

// The push is `away` itself times the squared nearness. With a radius of 4, a chip at distance 1
// has nearness 0.75 and gets 0.5625 of `strength`; one exactly at the centre gets nothing.
void IChip::Explode(Vec2 center, float radius, float force) {
  const float strength = Project::main->explosion_multiplier * force;
  for (const auto& [position, cell] : Slot::allActive) {
    if (!cell->chip() || cell->block) continue;
    const Vec2 away = cell->chip()->GetNode().Position() - center;
    const float nearness = (radius - Length(away)) / radius;
    if (nearness > 0) cell->chip()->impuls += away * (strength * nearness * nearness);
  }
}

void IChip::ParentRemove() {
  if (slot) slot->SetChip(nullptr);
}

void IChip::MarkAsHeadStart() {
  isHeadStartFireballBooster = true;
  const auto picture = GetNode().GetInChildren<SpriteRenderer>();
  if (picture && gui_script::ins && gui_script::ins->fireballHeadstartBooster) {
    picture->sprite = gui_script::ins->fireballHeadstartBooster;
  }
}

// The chip must be in a cell, because `slot` is used untested; `OnLand` checks it first.
void IChip::SaveSlotName() const { Prefs::SetString(kHeadStartSlotKey, slot->Name()); }

void IChip::OnLand() {
  PlayClip("Landing");
  if (isActiveContent()) PlaySound("Landing");
  if (isHeadStartFireballBooster && slot) SaveSlotName();
  landed = true;
}

void IChip::OnUpdate() {
  if (!SessionInfo::IsBeingPlayed() || IsKilled()) return;
  if (destroying()) {
    falling = false;
  } else if (!slot) {
    // `Slot::SetChip` clears the link of a chip that it displaces, which then ends here.
    Kill();
  } else if (IsAtRest() && !slot->GravityReaction()) {
    if (falling) Rest();
  } else if (Time::Delta() > 0) {
    falling = true;
    impuls == Vec2{} ? Fall(Time::Delta()) : Wobble(Time::Delta());
  }
}

bool IChip::IsAtRest() const { return impuls == Vec2{} && Near(GetNode().anchoredPosition, {}); }

// Clearing `toLand` makes a landing happen once per fall: a chip that was merely shaken comes back
// without one. Zero velocity makes the next fall begin at the starting speed.
void IChip::Rest() {
  falling = false;
  velocity = 0;
  GetNode().anchoredPosition = {};
  if (!std::exchange(toLand, false)) return;
  OnLand();
  ReportMoveFinished(true);
}

void IChip::Fall(float delta) {
  Vec2& offset = GetNode().anchoredPosition;
  const bool slowed = gui_script::ins && gui_script::ins->runningPlayingMode == PlayingMode::Booster;
  if (velocity == 0) velocity = Project::main->chip_start_velosity;
  velocity += Project::main->chip_acceleration * (slowed ? kBoosterSpeedFactor : kSpeedFactor) * delta;
  if (velocity > kRunawaySpeed) {
    velocity = 0;
    offset = {};
  }

  // A long frame is cut up: 0.06 s runs as 0.025, 0.025 and 0.01.
  for (float rest = delta; rest > 0; rest -= kLongestStepSeconds) {
    const float step = velocity * std::min(rest, kLongestStepSeconds);
    // With a delta of 0.02 and a velocity of 5, the step is 0.1 and arrival begins about 0.14 from
    // the centre. The squared step takes over at high speed, so a chip cannot leap past the centre
    // unnoticed.
    const bool arriving = Dot(offset, offset) < std::max(delta, step * step);
    if (arriving && !slot->GravityReaction()) {
      offset = MoveTowards(offset, {}, step);
      if (toLand) ReportMoveFinished(false);
    } else {
      // Also taken when gravity has just handed the chip on, so it runs through the cell without
      // losing speed.
      offset += HeadingFrom(offset) * step;
    }
  }
}

void IChip::Wobble(float delta) {
  Vec2& offset = GetNode().anchoredPosition;
  if (Dot(offset, offset) < Project::main->slot_offset / 2) slot->GravityReaction();
  if (Length(impuls) > kStrongestImpulse) impuls = Normalized(impuls) * kStrongestImpulse;

  offset += impuls * delta;
  offset -= offset * delta;
  impuls -= impuls * delta + offset * (kStiffness * delta);
  // The floor of zero keeps a long frame from turning the push round: a delta of 0.2 would give a
  // factor of -0.2.
  impuls *= std::max(0.0f, 1 - kDamping * delta);
  KeepWithinBoard(*slot, offset, impuls);
  // Set to exactly zero, because `OnUpdate` and `IsAtRest` compare it exactly.
  if (Dot(offset, offset) < delta && Length(impuls) < kSpentImpulse) impuls = {};
}

}  // namespace nestwell
