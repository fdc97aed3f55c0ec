/*
 * Lets the player drag a chain through neighbouring slots of one colour and collects it on
 * release. `Control` turns pointer input into `StartFillingStack`, `AddSlotToStack` and
 * `ReleaseStack`. Each change of the chain raises a signal that brings `OnStackSizeChanged` to
 * mark slots as pressed, and the release counts those marks to tell a plain match from a super
 * match. `collecting_` holds the session in `PlayingMode::Matching` until the slots are hit.
 */
#include "match3/rules/chain/match_chain_rule.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "level/hud/feedback.h"
#include "match3/board/slot.h"
#include "match3/design/xml_fields.h"
#include "match3/rules/chain/colored_background.h"
#include "match3/rules/chain/line.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr const char* kLongLineAttribute = "longLineTrick";
// Caps the number in the feedback's name, which runs from "LongLine1" to "LongLine3".
constexpr int kHighestPraise = 3;
constexpr double kSecondsPerLink = 0.05;

/// That of its first piece that has one of its own.
ItemColor ColorOf(const std::vector<Ref<Slot>>& chain) {
  // Universal pieces take the colour of the rest: two of them and a red one make a red chain.
  for (const auto& slot : chain) {
    if (slot->color() != ItemColor::Universal) return slot->color();
  }
  return chain.empty() ? ItemColor::Unknown : ItemColor::Universal;
}

}  // namespace

void MatchChainRule::Describe(Schema& schema) {
  GroupRule::Describe(schema);
  schema.Field("line", line);
  schema.Field("maxStackSize", maxStackSize);
}

void MatchChainRule::Initialize() {
  GroupRule::Initialize();
  Project::onStackCountChanged.Connect(this, &MatchChainRule::OnStackSizeChanged);
  Project::onAllTargetsIsReached.Connect(this, &MatchChainRule::OnAllTargetsIsReached);
}

void MatchChainRule::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, kLongLineAttribute, longLineTrick);
}

void MatchChainRule::Deserialize(pugi::xml_node element) {
  // A missing attribute reads as 0, and a stored 7 becomes 3.
  longLineTrick = std::clamp(element.attribute(kLongLineAttribute).as_int(), 0, kHighestPraise);
}

Task MatchChainRule::SessionModes(PlayingMode mode) {
  // The praise waits for the board to come to rest after a super match.
  if (mode == PlayingMode::Wait && longLineTrick > 0) {
    longLineTrick = std::min(longLineTrick, kHighestPraise);
    Feedback::Play("LongLine" + std::to_string(longLineTrick));
  } else if (mode == PlayingMode::Matching) {
    co_await While([this] { return collecting_; });
  }
}

bool MatchChainRule::CanIWait() const {
  return GetMode() == PlayingMode::Wait && SessionInfo::IsBeingPlayed();
}

void MatchChainRule::Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) {
  if (is_began) {
    if (is_over_ui || !Slot::At(point)) return;
    StartFillingStack();
  }
  // Also covers a drag whose start was refused by `CanIWait`.
  if (!filling) return;
  // Tested before `is_over_ui`, so that letting go over the interface still releases the chain.
  if (!is_press) return ReleaseStack();
  if (is_over_ui) return;
  // Reaching no further than one cell keeps a fast drag from skipping any.
  if (!slot_stack.empty())
    point = MoveTowards(slot_stack.back()->Centre(), point, Project::main->slot_offset);
  if (const Ref<Slot> slot = Slot::At(point)) AddSlotToStack(slot);
}

void MatchChainRule::StartFillingStack() {
  if (!CanIWait()) return;
  ClearStack();
  filling = true;
  Project::onStartFillingStack.Emit();
}

bool MatchChainRule::CanExtendTo(const Ref<Slot>& slot) const {
  if (slot_stack.empty()) return true;
  // A further slot must match the chain's colour, be new to it and touch its last slot along a
  // straight side.
  return ItemColorUtils::IsMatchWith(slot->color(), stackColor) && !Utils::Contains(slot_stack, slot) &&
         Utils::Contains(Utils::straightSides, [&](Side side) { return (*slot_stack.back())[side] == slot; });
}

void MatchChainRule::AddSlotToStack(Ref<Slot> slot) {
  if (!filling || !slot->isActiveSlot || !ItemColorUtils::IsMatchableColor(slot->color()) ||
      !Slot::IsInteractive(*slot)) {
    return;
  }
  if (CanExtendTo(slot)) {
    slot_stack.push_back(slot);
    // Moving back onto the slot before the last undoes one step: in a chain A, B, C, reaching B
    // drops C.
    slot->OnPress();
  } else if (slot_stack.size() >= 2 && slot == slot_stack.end()[-2]) {
    slot_stack.pop_back();
  } else {
    return;
  }
  // Worked out again on each change, since dropping a piece can make the chain universal. It must
  // precede the signal, whose handler reads it.
  stackColor = ColorOf(slot_stack);
  Project::onStackCountChanged.Emit();
  UpdateStackLine();
}

void MatchChainRule::OnStackSizeChanged() {
  // From `maxStackSize` on, the slots of the chain's colour across the board are pressed too;
  // stepping back below it releases them.
  const bool is_long = std::ssize(slot_stack) >= maxStackSize;
  for (const auto& [position, slot] : Slot::allActive) {
    const bool same_color = slot->color() == stackColor || (stackColor == ItemColor::Universal &&
                                                            ItemColorUtils::IsPhysicalColor(slot->color()));
    if ((is_long && same_color) || Utils::Contains(slot_stack, slot)) {
      slot->OnPress();
    } else {
      slot->OnUnpress();
    }
  }
}

void MatchChainRule::UpdateStackLine() {
  line->Clear();
  for (const auto& slot : slot_stack) line->AddPoint(slot->Centre());
  line->color = RealColors::Get(stackColor);
  // The tint grows with the chain: 3 slots out of 6 give a power of 0.5. The casts avoid
  // whole-number division.
  ColoredBackground::SetTargetColor(line->color,
                                    static_cast<float>(slot_stack.size()) / static_cast<float>(maxStackSize));
}

void MatchChainRule::ClearStack() {
  // Emptied before the two updates, which then unpress the slots and wipe the line.
  slot_stack.clear();
  stackColor = ItemColor::Unknown;
  OnStackSizeChanged();
  UpdateStackLine();
}

void MatchChainRule::ReleaseStack() {
  // Sent before the routine empties the stack, and for chains too short to count as well.
  Project::onReleaseStack.Emit(Utils::ToList(slot_stack));
  StartTask(ReleaseStackRoutine());
}

Task MatchChainRule::ReleaseStackRoutine() {
  // Lowered first, so that pointer input during the collection can't extend the chain.
  filling = false;
  // `BurnMove` comes last, so a move isn't spent on a chain of one or outside the waiting mode.
  if (slot_stack.size() < 2 || !CanIWait() || !SessionInfo::current->BurnMove()) co_return ClearStack();
  SetMode(PlayingMode::Matching);
  collecting_ = true;

  const auto pressed = Slot::ActiveWhere([](Slot& slot) { return slot.isPressed; });
  if (std::ssize(pressed) < maxStackSize) {
    // Built while the stack is whole, because the loop takes it apart from its newest slot.
    const HitContext context(slot_stack, HitReason::Matching);
    while (!slot_stack.empty()) {
      slot_stack.back()->HitAndScore(context);
      slot_stack.pop_back();
      UpdateStackLine();
      co_await Seconds(kSecondsPerLink);
    }
    // A plain match ends the run of super matches.
    longLineTrick = 0;
  } else {
    Project::onSuperMatch.Emit();
    const HitContext context(pressed, HitReason::Matching);
    // Unlike a plain chain, the slots are hit together, without pauses.
    for (const auto& slot : pressed) slot->HitAndScore(context);
    ++longLineTrick;
  }
  ++matchDate;
  ClearStack();
  // Lowered last, as `SessionModes` takes this to mean that the match is over.
  collecting_ = false;
}

}  // namespace nestwell
