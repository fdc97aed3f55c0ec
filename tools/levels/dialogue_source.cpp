/*
 * Turns a `dialogue` line and the actions below it into a level extension whose `actions`
 * parameter holds an XML script as text. An action's first word picks a row of a table, and the
 * row settles the element, its flag and how the further words are stored in order. A word of the
 * form `name=value` steps outside that order and sets an attribute directly.
 */
#include "levels/dialogue_source.h"

#include <algorithm>

#include "levels/cell_source.h"
#include "levels/notation.h"
#include "platform/text/strings.h"
#include "platform/text/xml.h"

namespace nestwell::Levels {
namespace {

/// What the words after an action's own fill: attributes, and these.
constexpr std::string_view kCells = "slots";
constexpr std::string_view kChip = "chip";
constexpr std::string_view kText = "text()";

struct ActionWord {
  std::string_view word;
  const char* element;
  // What the plain words mean, in order: each names an attribute to fill or one of the special
  // cases of `SetArgument`.
  std::vector<std::string_view> arguments{};
  /// An attribute that is set to 1.
  const char* flag = nullptr;
};

// Words may share an element and differ by flag: `leave` is `enter`'s element with `type` set to
// 1.
const ActionWord kActions[] = {
    {"dialogue", "ActionSettings", {"keyPath"}},
    {"enter", "ActionCharacter", {"prefab", "pose", "corner"}},
    {"leave", "ActionCharacter", {"corner"}, "type"},
    {"say", "ActionSay", {"key", "corner"}, "localized"},
    {"delay", "ActionDelay", {kText}},
    {"point", "ActionHelper", {kCells}},
    {"highlight", "ActionHighlightSlots", {kCells}},
    {"limit", "ActionLimitInteraction", {kCells}},
    {"unlimit", "ActionLimitInteraction", {}, "disable"},
    {"bomb", "ActionAddBomb", {kChip, kCells}},
    {"wait", "ActionWaitNextMove"},
};

// Overwrites an attribute that is there already, so the last word to set it wins and it never
// appears twice.
void Set(pugi::xml_node action, std::string_view name, const std::string& value) {
  const std::string key(name);
  pugi::xml_attribute attribute = action.attribute(key.c_str());
  (attribute ? attribute : action.append_attribute(key.c_str())).set_value(value.c_str());
}

void SetArgument(pugi::xml_node action, std::string_view name, const SourceLine& line, std::size_t index) {
  const std::string& word = line.Word(index);
  if (name == kCells) {
    // Adds to the cells stored so far, since one action may list them over several words.
    auto cells = Strings::SplitTrimmed(action.attribute(kCells.data()).value(), ';');
    for (const int2 cell : line.Cells(index)) cells.push_back(cell.ToString());
    Set(action, kCells, Strings::Join(cells, ";"));
  } else if (name == kChip) {
    // Read as a board cell, so a chip is spelt here as it is on a board.
    const CellSource cell = CellSource::Parse(word, line);
    if (!cell.slot.chip()) line.Reject(word + " is not a chip");
    Set(action, "prefab", cell.slot.chip()->name);
  } else if (name == kText) {
    action.text().set(line.Number(index));
  } else if (name == "corner") {
    if (word != "left" && word != "right") line.Reject(word + " is neither left nor right");
    Set(action, name, word == "left" ? "0" : "1");
  } else {
    Set(action, name, word);
  }
}

void AppendAction(pugi::xml_node script, const SourceLine& line) {
  const auto row = std::ranges::find(kActions, line.Word(0), &ActionWord::word);
  if (row == std::end(kActions)) line.Reject("there is no action " + line.Word(0));
  const pugi::xml_node action = script.append_child(row->element);
  if (row->flag) Set(action, row->flag, "1");

  auto next = row->arguments.begin();
  for (std::size_t index = 1; index < line.words.size(); ++index) {
    if (const auto setting = Strings::Split(line.words[index], '='); setting.size() == 2) {
      Set(action, setting[0], setting[1]);
      continue;
    }
    if (next == row->arguments.end()) line.Reject(line.words[index] + " is one word too many");
    SetArgument(action, *next, line, index);
    // The cells argument is never moved past, so it takes all the plain words that remain and has
    // to be the last in its row.
    if (*next != kCells) ++next;
  }
}

}  // namespace

LevelExtensionInfo ParseDialogue(const SourceLine& line) {
  pugi::xml_document document;
  const pugi::xml_node script = document.append_child("actions");
  AppendAction(script, line);
  for (const SourceLine& action : line.body) AppendAction(script, action);

  LevelExtensionInfo dialogue(kDialogue);
  // The document owns the nodes, so they are turned into text before it goes out of scope.
  dialogue.levelParameters.emplace_back("actions").Text = Xml::ToString(script);
  return dialogue;
}

}  // namespace nestwell::Levels
