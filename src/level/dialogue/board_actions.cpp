/*
 * Scripted steps that guide a player's move on the live board: they point at cells, frame them,
 * restrict which may be touched, drop chips in and wait for the move. The dialogue runs their
 * Logic one after another, and they meet through its stage. Pointing and framing append their
 * cells to the subject, a limit records the move count, and the wait for a move consumes both.
 */
#include "level/dialogue/board_actions.h"

#include <utility>

#include <fmt/core.h>

#include "level/dialogue/dialogue.h"
#include "level/dialogue/script_fields.h"
#include "level/dialogue/slot_highlight.h"
#include "match3/board/chip.h"
#include "match3/board/field_assistant.h"
#include "match3/board/slot.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr double kSecondsBetweenBombs = 0.2;
constexpr double kBreathSeconds = 0.1;

Wait Mode(PlayingMode mode) {
  return Until([mode] { return SessionInfo::current->rule->GetMode() == mode; });
}

}  // namespace

using ScriptFields::Read;
using ScriptFields::Write;

void ActionHelper::Serialize(pugi::xml_node element) const {
  Write(element, "slots", slots);
  Write(element, "looping", looping);
  Write(element, "autohide", autohide);
}

void ActionHelper::Deserialize(pugi::xml_node element) {
  Read(element, "slots", slots);
  Read(element, "looping", looping);
  Read(element, "autohide", autohide);
}

Task ActionHelper::Logic() {
  const auto pointers = ILiveContent::GetAll<DialogueHelper>();
  // Forgetting, unlike hiding, also drops the remembered cells, so a refused swap cannot bring the
  // old path back when this action has none of its own.
  if (!pointers.empty()) pointers.front()->Forget();
  if (slots.empty()) return {};

  const auto pointer = pointers.empty() ? Content::Emit<DialogueHelper>({}, FieldAssistant::main->sceneFolder)
                                        : pointers.front();
  // Both must be set before Show, which reads them to build the path and to decide whether to
  // watch for a move.
  pointer->loopingMode = looping;
  pointer->autohide = autohide;
  pointer->Show(slots);
  dialogue->stage.subject.insert(dialogue->stage.subject.end(), slots.begin(), slots.end());
  return {};
}

void ActionHighlightSlots::Serialize(pugi::xml_node element) const {
  Write(element, "slots", slots);
  Write(element, "autohide", autohide);
}

void ActionHighlightSlots::Deserialize(pugi::xml_node element) {
  Read(element, "slots", slots);
  Read(element, "autohide", autohide);
}

void ActionHighlightSlots::OnDialogueStart() {
  Ref<SlotHighlight>& highlight = dialogue->stage.highlight;
  // Highlight actions of one dialogue share a frame: the first to start makes it, and the others
  // find it here.
  if (!highlight) highlight = Content::Emit<SlotHighlight>({}, FieldAssistant::main->sceneFolder);
}

Task ActionHighlightSlots::Logic() {
  const Ref<SlotHighlight> highlight = dialogue->stage.highlight;
  // The old frame plays out before its cells are replaced; an action without cells ends there.
  co_await highlight->Hide(false);
  if (slots.empty()) co_return;
  dialogue->stage.subject.insert(dialogue->stage.subject.end(), slots.begin(), slots.end());
  highlight->autohide = autohide;
  // Started as the highlight's own task, so the script goes on without waiting for the clip.
  highlight->StartTask(highlight->Show(slots));
}

void ActionHighlightSlots::OnDialogueComplete() {
  // Taking the frame off the stage means that only the first such action dismisses it; the others
  // find none.
  if (const auto highlight = std::exchange(dialogue->stage.highlight, nullptr)) highlight->HideAndKill();
}

void ActionLimitInteraction::Serialize(pugi::xml_node element) const {
  Write(element, "slots", slots);
  Write(element, "disable", disable);
}

void ActionLimitInteraction::Deserialize(pugi::xml_node element) {
  Read(element, "slots", slots);
  Read(element, "disable", disable);
}

// An empty list is a limit that admits no cell, whereas no list at all means no limit.
void ActionLimitInteraction::OnDialogueStart() { Slot::interactive.emplace(); }

Task ActionLimitInteraction::Logic() {
  Slot::interactive = disable ? std::nullopt : std::optional(slots);
  if (!disable) dialogue->stage.movesWhenAsked = SessionInfo::current->GetMovesCount();
  return {};
}

void ActionLimitInteraction::OnDialogueComplete() { Slot::interactive.reset(); }

void ActionAddBomb::Serialize(pugi::xml_node element) const {
  Write(element, "prefab", prefab);
  Write(element, "slots", slots);
}

void ActionAddBomb::Deserialize(pugi::xml_node element) {
  Read(element, "prefab", prefab);
  Read(element, "slots", slots);
}

Task ActionAddBomb::Logic() {
  for (const int2 cell : slots) {
    if (!prefab || !Slot::HasSlot(cell)) continue;
    FieldAssistant::main->Add(prefab, cell);
    // The pause follows the last chip too, so three filled cells take 0.6 seconds; skipped cells
    // take none.
    co_await Seconds(kSecondsBetweenBombs);
  }
}

std::string ActionAddBomb::GetDetails() const {
  return fmt::format("{0} x{1}", ScriptFields::NameOf(prefab), slots.size());
}

void ActionWaitNextMove::Serialize(pugi::xml_node element) const { Write(element, "skip", skipMatching); }

void ActionWaitNextMove::Deserialize(pugi::xml_node element) { Read(element, "skip", skipMatching); }

// The move that a limit asks for may be made at once, while a speech about it is still up; the board may then
// have settled before this starts, and a move leaves the rule out of Wait until it has.
Task ActionWaitNextMove::Logic() {
  const auto asked = std::exchange(dialogue->stage.movesWhenAsked, std::nullopt);
  // If 20 moves were recorded and 19 are left, the count already differs and the wait is over;
  // with no record, the present count is the base and a new move is needed.
  co_await NextMove(asked.value_or(SessionInfo::current->GetMovesCount()));
  dialogue->stage.subject.clear();
  if (!skipMatching) co_await Mode(PlayingMode::Wait);
  co_await Seconds(kBreathSeconds);
}

}  // namespace nestwell
