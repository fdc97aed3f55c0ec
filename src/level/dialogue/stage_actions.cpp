/*
 * Scripted steps that set a dialogue's scene: game settings, figures at the corners, speeches and
 * pauses. Figures and the bubble are created inactive when the dialogue starts, kept on its shared
 * stage, brought on by Logic and killed at completion. A speech takes whoever its corner shows and
 * the key path that a settings step stored, so those steps must come before it. It then gathers
 * what has to stay visible and lets the layout place the bubble and the speaker.
 */
#include "level/dialogue/stage_actions.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/world.h"
#include "engine/view/canvas.h"
#include "level/dialogue/character.h"
#include "level/dialogue/dialogue.h"
#include "level/dialogue/script_fields.h"
#include "level/dialogue/speech_bubble.h"
#include "level/dialogue/tip_layout.h"
#include "level/gui_script.h"
#include "match3/board/slot.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/text/numbers.h"

namespace nestwell {

using ScriptFields::Read;
using ScriptFields::Write;

void ActionSettings::Serialize(pugi::xml_node element) const {
  Write(element, "mBooster", mBooster);
  Write(element, "sBooster", sBooster);
  Write(element, "rollback", rollback);
  Write(element, "hints", hints);
  Write(element, "keyPath", keyPath);
}

void ActionSettings::Deserialize(pugi::xml_node element) {
  Read(element, "mBooster", mBooster);
  Read(element, "sBooster", sBooster);
  Read(element, "rollback", rollback);
  Read(element, "hints", hints);
  Read(element, "keyPath", keyPath);
}

void ActionSettings::Apply() const {
  SessionInfo::Settings& settings = SessionInfo::current->settings;
  settings.mBoostersEnable = mBooster;
  settings.sBoostersEnable = sBooster;
  settings.showHints = hints;
  dialogue->stage.KeyPath = keyPath;
}

Task ActionSettings::Logic() {
  Apply();
  return {};
}

void ActionSettings::OnDialogueComplete() {
  dialogue->stage.KeyPath.clear();
  if (!rollback || !SessionInfo::current) return;
  SessionInfo::Settings& settings = SessionInfo::current->settings;
  // Rolling back switches all three on, whatever they were before Apply.
  settings.mBoostersEnable = settings.sBoostersEnable = settings.showHints = true;
}

void ActionCharacter::Serialize(pugi::xml_node element) const {
  Write(element, "prefab", prefab);
  Write(element, "corner", corner);
  Write(element, "type", type);
  Write(element, "pose", pose);
}

void ActionCharacter::Deserialize(pugi::xml_node element) {
  Read(element, "prefab", prefab);
  Read(element, "corner", corner);
  Read(element, "type", type);
  Read(element, "pose", pose);
}

Ref<Character>& ActionCharacter::Actor() const {
  // The prefab's name is part of the key, so callers must check that there is a prefab first. A
  // new key gets an empty entry, which OnDialogueStart fills.
  return dialogue->stage.characters[{corner, prefab->Name()}];
}

void ActionCharacter::OnDialogueStart() {
  // Actions with the same corner and prefab share one figure, made by the first of them.
  if (!prefab || Actor()) return;
  Actor() = Content::Emit(prefab, dialogue->canvas->GetNode());
  Node& node = Actor()->GetNode();
  const bool left = corner == Corner::Left;
  node.anchorMin = node.anchorMax = {left ? 0 : 1, 0};
  node.anchoredPosition = {};
  node.scale = {left ? 1 : -1, 1};
  node.SetActive(false);
}

Task ActionCharacter::Logic() {
  // A map keeps its entries in place when others are added, so this reference holds across the
  // waits below and assigning to it updates the stage.
  Ref<Character>& shown = dialogue->stage.current[corner];
  co_await While([&shown] { return shown && shown->IsMoving(); });
  if (type == ActionType::Show && !prefab) co_return;

  // None here means that the corner is to be left empty.
  const Ref<Character> wanted = type == ActionType::Show ? Actor() : nullptr;
  if (shown && shown != wanted) {
    co_await shown->Hide();
    shown = nullptr;
  }
  if (!wanted) co_return;
  wanted->SetPose(pose);
  // If the wanted figure was already standing here, only its pose changes and no clip plays.
  if (std::exchange(shown, wanted) != wanted) co_await wanted->Show();
}

void ActionCharacter::OnDialogueComplete() {
  dialogue->stage.current.clear();
  // The map is emptied as it is taken, so the first of these actions kills every figure and the
  // others find nothing.
  for (const auto& [place, character] : std::exchange(dialogue->stage.characters, {})) {
    if (character) character->Kill();
  }
}

ActionInfo::State ActionCharacter::GetState() const {
  if (!prefab) return {};
  // Showing "Fox" in the pose "glad" on the left gives "Left Character" with "Fox: glad"; hiding
  // gives the same name with an empty value.
  return {{fmt::format("{} Character", EnumName(corner)),
           type == ActionType::Show ? prefab->Name() + ": " + pose : ""}};
}

std::string ActionCharacter::GetDetails() const {
  const std::string deed = fmt::format("{}: {}", EnumName(corner), EnumName(type));
  return type == ActionType::Show ? fmt::format("{} {} {}", deed, ScriptFields::NameOf(prefab), pose) : deed;
}

void ActionSay::Serialize(pugi::xml_node element) const {
  Write(element, "corner", corner);
  Write(element, "localized", localized);
  Write(element, localized ? "key" : "text", localized ? key : text);
}

void ActionSay::Deserialize(pugi::xml_node element) {
  Read(element, "corner", corner);
  // Must be read before the next line, which it tells both the attribute to look for and the
  // member to fill.
  Read(element, "localized", localized);
  Read(element, localized ? "key" : "text", localized ? key : text);
}

namespace {

Rect CellRect(Vec2 centre) {
  // The offset between slots serves as the side of a cell: with 0.8, a cell centred at 2 reaches
  // from 1.6 to 2.4.
  const Vec2 half(Project::main->slot_offset / 2);
  return {centre - half, centre + half};
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// What the speech must leave in view, as it stands on the screen now.
TipLayout::Scene SceneOf(const Dialogue& dialogue) {
  const Node& canvas = dialogue.canvas->GetNode();
  TipLayout::Scene scene{.screen = canvas.WorldBounds(), .unit = canvas.WorldScale().x};
  for (const auto& part : World::FindAll<TipKeepsClear>()) {
    // The children are measured one by one, so an inactive one reserves no room.
    for (const auto& child : part->GetNode().Children()) {
      if (child->IsActive()) scene.keep.push_back(child->WorldBounds());
    }
  }
  // Starts as none rather than as an empty rectangle, which would stretch the union to include the
  // origin.
  std::optional<Rect> board;
  for (const auto& [at, slot] : Slot::all) {
    if (slot) board = board ? Union(*board, CellRect(slot->Centre())) : CellRect(slot->Centre());
  }
  scene.board = board.value_or(Rect{});
  for (const int2 cell : dialogue.stage.subject) {
    if (const auto slot = Slot::HasSlot(cell)) scene.subject.push_back(CellRect(slot->Centre()));
  }
  return scene;
}

}  // namespace

void ActionSay::OnDialogueStart() {
  Ref<SpeechBubble>& bubble = dialogue->stage.bubble;
  if (bubble) return;
  bubble = Content::Emit<SpeechBubble>({}, dialogue->canvas->GetNode());
  bubble->SetActive(false);
}

Task ActionSay::Logic() {
  Dialogue::Stage& stage = dialogue->stage;
  const Ref<SpeechBubble> bubble = stage.bubble;
  // Nobody at the corner gives none, and the speech then appears without a speaker.
  const Ref<Character> speaker = stage.current[corner];
  // With the path "intro" and the key "hello" this is "dialogue/intro/hello". The same phrase is
  // used to measure the bubble and to fill it.
  const std::string phrase = fmt::format("dialogue/{0}/{1}", stage.KeyPath, key);
  TipLayout::Scene scene = SceneOf(*dialogue);
  scene.fit = bubble->FitFor(phrase);
  const TipLayout::Placement place = TipLayout::Place(scene);
  if (speaker && speaker->StandsElsewhere(place.speaker, place.speakerScale, place.speakerOnLeft)) {
    // The speaker leaves, is moved while hidden and comes back, so no jump is seen. Without a
    // place it stays hidden, and a later speech that has one skips this exit.
    if (speaker->GetNode().IsActive()) co_await speaker->Hide();
    speaker->Stand(place.speaker, place.speakerScale, place.speakerOnLeft);
    if (place.speaker) co_await speaker->Show();
  }
  // Filled and placed before Show, so the bubble never appears with the last speech in it. This
  // also resets the click flag that the wait below depends on.
  bubble->Say(speaker, phrase, place);
  if (!bubble->GetNode().IsActive()) co_await bubble->Show();
  // A move made under the speech answers it too.
  const int moves = SessionInfo::current->GetMovesCount();
  co_await Until(
      [bubble, moves] { return bubble->clicked || SessionInfo::current->GetMovesCount() != moves; });
  co_await bubble->Hide();
}

void ActionSay::OnDialogueComplete() {
  // Only the first speech action finds the bubble; the others return early, so the bomb animations
  // are asked for once at most.
  const Ref<SpeechBubble> bubble = std::exchange(dialogue->stage.bubble, nullptr);
  if (!bubble) return;
  bubble->Kill();
  // At a normal end the actions complete before the dialogue is killed; when completion comes from
  // the kill itself, the animations are left out.
  const bool board_stands = !dialogue->IsKilled();
  if (board_stands && gui_script::ins->IsTutorialLevel()) gui_script::ins->ShowBombAnimations();
}

std::string ActionSay::GetDetails() const {
  // The "@" tells a phrase key from literal text.
  return fmt::format("{}: {}", EnumName(corner), localized ? '@' + key : text);
}

void ActionDelay::Serialize(pugi::xml_node element) const {
  element.text() = Numbers::ToString(duration).c_str();
}

void ActionDelay::Deserialize(pugi::xml_node element) {
  // The duration is the element's own text, not an attribute, and keeps its old value if parsing
  // fails.
  const auto seconds = Numbers::ParseFloat(element.child_value());
  if (!seconds) throw FormatError("its text is not a number of seconds");
  duration = *seconds;
}

std::string ActionDelay::GetDetails() const { return fmt::format("{:.2f} sec.", duration); }

}  // namespace nestwell
