// Looking at the live board.
#include <algorithm>

#include <fmt/core.h>

#include "bot/level_player.h"
#include "levels/notation.h"
#include "match3/board/chip_physic.h"
#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell::LevelPlayer {
namespace {

/// The entry that a save would restore it from, with its colour turned back into the design's.
SlotContent EntryOf(const ISlotContent& content) {
  // The live state goes through a scratch XML document: the piece writes itself, and its original
  // reads that back into an entry.
  pugi::xml_document document;
  const pugi::xml_node element = document.append_child("content");
  content.Serialize(element);
  SlotContent entry(content.Name(), SlotContent::GetContentType(&content));
  content.original()->Get<ISlotContent>()->Deserialize(element, entry);

  const ColorMask& mask = SessionInfo::current->colorMask;
  // The mask leads from design colours to live ones, so it is searched by its second half. A
  // colour that is not in it stays as it is.
  const auto designed = std::ranges::find(mask, entry["color"].ItemColor, &ColorMask::value_type::second);
  if (designed != mask.end()) entry["color"].ItemColor = designed->first;
  return entry;
}

std::string CellText(int2 position) {
  const Ref<Slot> slot = Slot::HasSlot(position);
  if (!slot) return "-";
  SlotSettings settings;
  for (const auto& content : slot->Content()) {
    // Content may be listed in a cell other than the one it belongs to; it is spelled only in its
    // own.
    if (content && content->slot == slot) settings.content.push_back(EntryOf(*content));
  }
  return Levels::Spell(settings);
}

std::string_view ChipFault(const IChip& chip) {
  // Comes first because the later checks follow `chip.slot`. It also catches two chips that claim
  // one cell, since the cell knows just one of them.
  if (!chip.slot || chip.slot->chip().Get() != &chip) return "is in no cell, or shares one";
  if (chip.destroying()) return "is still being destroyed";
  if (chip.slot->block && !chip.slot->block->CanItContainChip()) return "is inside a solid block";
  if (!Near(chip.GetNode().Position(), chip.slot->Centre())) return "is not at rest";
  return {};
}

}  // namespace

std::string BoardText() {
  const area board = SessionInfo::current->design->area();
  std::vector<std::string> cells;
  for (int y = board.up(); y >= 0; --y) {
    for (int x = 0; x < board.width(); ++x) cells.push_back(CellText({x, y}));
  }
  // Cells are padded to the longest text so that columns line up; the last in a row gets a line
  // break instead. Needs a board of at least one cell.
  const std::size_t widest = std::ranges::max(cells, {}, &std::string::size).size();
  std::string text;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    const bool ends_row = (index + 1) % board.width() == 0;
    text += ends_row ? cells[index] + '\n' : fmt::format("{:<{}} ", cells[index], widest);
  }
  return text;
}

// Meant for a board at rest: in mid-move, falling or vanishing chips would be reported as faults.
// The first fault found is returned, and an empty `Failure` means there was none.
Failure BoardFault() {
  for (const auto& chip : ILiveContent::GetAll<IChip>()) {
    const std::string_view fault = ChipFault(*chip);
    if (!fault.empty())
      return fmt::format("a {} near {} {}", chip->Name(), chip->slot ? chip->slot->position.ToString() : "?",
                         fault);
  }
  for (const auto& [position, slot] : Slot::all) {
    const bool generates = std::ranges::any_of(slot->modifiers, [](const auto& modifier) {
      return modifier && modifier->Name() == Levels::kGenerator;
    });
    if (generates && !slot->GetCurrentContent())
      return "the generator at " + position.ToString() + " is empty";
  }
  if (SessionInfo::current->rule->IsThereAnySolutions()) return "a match is left standing";
  return {};
}

}  // namespace nestwell::LevelPlayer
