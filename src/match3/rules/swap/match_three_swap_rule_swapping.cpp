// A swap, from the drag to the spent move.
#include <algorithm>

#include "engine/core/time.h"
#include "gamecore/maths/easing_functions.h"
#include "level/dialogue/dialogue.h"
#include "level/gui_script.h"
#include "match3/board/slot.h"
#include "match3/content/mixes/chip_mix.h"
#include "match3/presentation/content_sound.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// How far two swapped chips keep out of each other's way, in world units, over nearly half a turn.
constexpr float kArcHeight = 0.2f;
// Just under pi, so the sine starts at 0, peaks halfway and ends near 0.002: the chips leave and
// reach the straight line between the cells almost exactly.
constexpr float kArcAngle = 3.14f;
// How long ChipFallen waits before it clears the flag that makes Control ignore the pointer.
constexpr double kSettleSeconds = 0.5;
/// Lets a tutorial say which cells may be touched before any is.
constexpr double kDialogueGraceSeconds = 1;
/// How far a chip that a tutorial holds back leans towards its neighbour, as a share of the way.
constexpr float kRefusalLean = 0.25f;

// An empty cell counts as free, since a swap with one chip may move into it.
bool IsFree(const Slot& slot) {
  return !slot.chip() || MatchFinder::IsInteractableContent(slot.chip().Get());
}

bool CanLeave(const Slot& slot) { return Slot::IsInteractive(slot) && IsFree(slot); }

void Place(const Ref<IChip>& chip, Vec2 position) {
  if (chip) chip->GetNode().SetPosition(position);
}

// Works on whichever chip the cell holds now, so after a swap it must follow AnalizSwap.
void Centre(const Slot& slot) {
  if (!slot.chip()) return;
  slot.chip()->GetNode().SetLocalPosition({});
  slot.chip()->falling = false;
  slot.chip()->velocity = 0;
}

}  // namespace

// A press remembers its cell and point, and later calls measure the drag from there. `pressedSlot`
// is cleared once a drag is long enough, so one press starts at most one swap.
void MatchThreeSwapRule::Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) {
  const gui_script& screen = *gui_script::ins;
  if (screen.chipsMoving || screen.curPlayingMode != PlayingMode::Wait || is_over_ui) return;
  if (Dialogue::instance && Time::Now() - screen.gameStartTime < kDialogueGraceSeconds) return;
  if (is_began) {
    startPoint = point;
    pressedSlot = Slot::At(point);
  }
  const Vec2 drag = point - startPoint;
  // A drag that is still too short leaves `pressedSlot` alone, so it can grow on later frames.
  // With a `slot_offset` of 1, it must be longer than 0.5.
  if (!is_press || !pressedSlot || Length(drag) <= Project::main->slot_offset / 2) return;

  Log::Info("chipsMoving true");
  // The side that points most nearly along the drag wins: for (0.6, 0.2), right scores 0.6 and top
  // 0.2, while left and bottom are negative.
  const Side side = std::ranges::max(Utils::straightSides, {},
                                     [drag](Side each) { return Dot(drag, Vec2(Utils::ToInt2(each))); });
  if (pressedSlot->chip()) SwapByPlayer(pressedSlot, side);
  pressedSlot = nullptr;
}

// In other modes the request is dropped without a sign. The neighbour may be null at the edge of
// the board, which MaySwap checks for.
void MatchThreeSwapRule::SwapByPlayer(Ref<Slot> slot, Side side) {
  const PlayingMode mode = GetMode();
  const bool cascading = mode == PlayingMode::Matching || mode == PlayingMode::Gravity;
  if (slot && (mode == PlayingMode::Wait || (cascading && !swapOnlyInWaitMode))) {
    StartTask(SwapByPlayerRoutine(slot, (*slot)[side]));
  }
}

// The null checks must stay ahead of the calls that dereference the cells. `swaping` lets only one
// swap run at a time.
bool MatchThreeSwapRule::MaySwap(const Ref<Slot>& a, const Ref<Slot>& b) const {
  if (!SessionInfo::IsBeingPlayed() || SessionInfo::current->OutOfLimit() || swaping) return false;
  return a && b && a != b && HoldSwappablePieces(*a, *b) && CanLeave(*a) && CanLeave(*b);
}

// Repeats the conditions of MaySwap, except that at least one cell must not be interactive. The
// refusal is therefore shown only when that is the sole obstacle, and never for a swap that
// MaySwap would allow.
bool MatchThreeSwapRule::IsHeldBack(const Ref<Slot>& a, const Ref<Slot>& b) const {
  if (!SessionInfo::IsBeingPlayed() || SessionInfo::current->OutOfLimit() || swaping) return false;
  return a && b && a != b && HoldSwappablePieces(*a, *b) && IsFree(*a) && IsFree(*b) &&
         !(Slot::IsInteractive(*a) && Slot::IsInteractive(*b));
}

Task MatchThreeSwapRule::SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b) {
  if (!MaySwap(a, b)) {
    if (IsHeldBack(a, b)) co_await Refuse(a, b);
    co_return;
  }
  // Holds off other swaps until the chips have settled, so each way out below has to clear it.
  swaping = true;
  SessionAssistant::main->SetEnabled(true);
  sound->Play("SwapBegin");

  std::vector<Solution> solutions;
  // A mix succeeds without leaving any solutions, which is why the test for an empty list belongs
  // to the other branch alone.
  if (const BombMix* row = MixOf(*a, *b)) {
    co_await Mix(a, b, *row);
  } else {
    co_await Exchange(a, b, kArcHeight);
    // The chips have changed cells by now, so both ends are analysed on the real board.
    for (const auto& end : {a, b}) {
      if (auto solution = MatchAnaliz(*end)) solutions.push_back(std::move(*solution));
    }
    if (solutions.empty()) {
      // A failed swap costs nothing: the chips are exchanged back and the routine ends before
      // BurnMove.
      sound->Play("SwapFailed");
      StartTask(ChipFallen());
      co_await Exchange(b, a, -kArcHeight);  // on the other side, so each chip travels a loop
      swaping = false;
      Log::Info("chipsMoving false");
      co_return;
    }
  }

  // Cleared before the matches are handled, so that another swap may begin while they are still
  // being cleared.
  swaping = false;
  StartTask(ChipFallen());
  Project::onSwapSuccess.Emit();
  SessionInfo::current->BurnMove();
  ++SessionInfo::current->swapEvent;
  lastSwaped = {a, b};
  // From Wait, the swap only changes the mode and the solutions found above go unused. In any
  // other mode a cascade is already under way, so the swap clears its own matches.
  if (GetMode() == PlayingMode::Wait) {
    SetMode(PlayingMode::Matching);
  } else {
    co_await MatchSolutions(std::move(solutions));
  }
}

// A tutorial that waits for one move answers any other at once: the chip leans towards its neighbour and
// back, and the guide shows the move that it wants.
Task MatchThreeSwapRule::Refuse(Ref<Slot> a, Ref<Slot> b) {
  swaping = true;
  sound->Play("SwapFailed");
  Project::onSwapRefused.Emit();
  // One of the two cells may be empty, but HoldSwappablePieces has made sure that at least one has
  // a chip.
  const Ref<IChip> chip = a->chip() ? a->chip() : b->chip();
  const Vec2 home = chip->slot->Centre();
  const Vec2 towards = (chip->slot == a ? b : a)->Centre();
  // The chip may vanish between frames, so it is tested before each step and again after the loop.
  for (float progress = 0; progress < swap_duration && chip; progress += Time::Delta()) {
    // Halfway through, the sine is about 1 and the chip is a quarter of the way across; after that
    // it returns.
    const float lean = std::sin(progress / swap_duration * kArcAngle) * kRefusalLean;
    Place(chip, Lerp(home, towards, lean));
    co_await NextFrame();
  }
  if (chip && chip->slot) Centre(*chip->slot);
  swaping = false;
}

// The row is taken by value, so the task keeps its own copy while it is suspended.
Task MatchThreeSwapRule::Mix(Ref<Slot> a, Ref<Slot> b, BombMix row) {
  const Ref<IChip> moved = a->chip();
  const Ref<IChip> met = b->chip();
  co_await BombMix::Approach(moved, b, swap_duration);
  // A blast from an earlier move may have taken one of them meanwhile.
  if (!MatchFinder::IsInteractableChip(moved.Get()) || !MatchFinder::IsInteractableChip(met.Get())) co_return;

  lastSwaped = {a, b};
  const Ref<IChipMix> mix = row.Merge(*moved, *met);
  mixTrick = true;
  ++matchTrick;
  // The mix is over when its object is gone, and the reference then tests false.
  co_await While([mix] { return static_cast<bool>(mix); });
}

// Only the pictures move during the loop; the cells trade chips at the end. The chips are looked
// up again each frame, so one that disappears on the way is simply no longer moved.
Task MatchThreeSwapRule::Exchange(Ref<Slot> a, Ref<Slot> b, float arc_height) {
  const Vec2 from = a->Centre();
  const Vec2 to = b->Centre();
  // The arc runs across the direction of travel: chips swapping within a column bend along x,
  // others along y.
  const Vec2 sideways = a->x() == b->x() ? Vec2(1, 0) : Vec2(0, 1);
  for (float progress = 0; progress < swap_duration; progress += Time::Delta()) {
    const float t = EasingFunctions::easeInOutQuad(progress / swap_duration);
    // With a height of 0.2, the chips pass 0.4 apart at the midpoint, because one adds the arc and
    // the other subtracts it.
    const Vec2 arc = sideways * (std::sin(t * kArcAngle) * arc_height);
    Place(a->chip(), Lerp(from, to, t) + arc);
    Place(b->chip(), Lerp(to, from, t) - arc);
    co_await NextFrame();
  }
  // Must come before the centring, which puts each chip in the middle of the cell that owns it.
  AnalizSwap({.from = a->position, .to = b->position});
  Centre(*a);
  Centre(*b);
}

void MatchThreeSwapRule::AnalizSwap(const Move& move) const {
  Slot& from = *Slot::HasSlot(move.from);
  Slot& to = *Slot::HasSlot(move.to);
  // Both chips are noted before either cell changes, or the second assignment could read the
  // result of the first.
  const Ref<IChip> going = from.chip();
  const Ref<IChip> coming = to.chip();
  // If one chip was lost on the way and single swaps are off, the other stays with its cell and
  // Centre brings it back.
  if (!oneChipsSwaps && !(going && coming)) return;
  if (going) to.SetChip(going);
  if (coming) from.SetChip(coming);
}

// Callers start this without awaiting it, so the swap does not wait for the delay.
Task MatchThreeSwapRule::ChipFallen() {
  co_await Seconds(kSettleSeconds);
  gui_script::ins->chipsMoving = false;
}

}  // namespace nestwell
