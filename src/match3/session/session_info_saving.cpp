// The saved session: its XML, and its place in the preference store.
#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "gamecore/content.h"
#include "gamecore/format_error.h"
#include "gamecore/text_utils.h"
#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/board/level_extension.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_assistant.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "platform/text/strings.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

using XmlFields::Child;
using XmlFields::ChildElements;
using XmlFields::Write;

// Gives text such as "0:2,1:0", one "key:value" entry for each pair of the mask. ReadMask splits
// on the same two signs, so the two functions have to change together.
std::string MaskText(const ColorMask& mask) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : mask) entries.push_back(XmlFields::ToText({key, value}, ":"));
  return Strings::Join(entries, ",");
}

// Reading stops at the first entry that is not a pair of physical colours, and the count is
// checked afterwards. With a color_count of 4, a text whose third entry is malformed gives at most
// two pairs and is refused; an empty text fails the same way unless no colours are expected.
ColorMask ReadMask(std::string_view text, int color_count) {
  ColorMask mask;
  for (const std::string& entry : Strings::SplitTrimmed(text, ',')) {
    const auto pair = XmlFields::ToColors(entry, ':');
    if (pair.size() != 2 || !std::ranges::all_of(pair, ItemColorUtils::IsPhysicalColor)) break;
    mask.Set(pair[0], pair[1]);
  }
  if (std::ssize(mask) != color_count) throw FormatError("its colours are not the level's");
  return mask;
}

// Visits the positions of the design but writes the live slots found there, so the saved board is
// the one in play. A position with no live slot is left out, and ReadBoard therefore brings back a
// design without it.
void WriteBoard(const LevelDesign& design, pugi::xml_node slots, pugi::xml_node big_objects) {
  for (const SlotSettings& settings : design.slots) {
    const Ref<Slot> slot = Slot::HasSlot(settings.position);
    if (!slot) continue;
    slot->Serialize(slots.append_child("slot"));
    for (const auto& content : slot->Content()) {
      // A big object is written only from the slot that it names as its own. One that is listed by
      // several slots thus appears once under "bigObjects", with that slot's position.
      if (!Is<IBigObject>(content) || content->slot != slot) continue;
      const pugi::xml_node element = big_objects.append_child(content->Name().c_str());
      Write(element, "position", slot->position);
      content->Serialize(element);
    }
  }
}

/// Calls `read` with each child element that is named after an original of that kind, and with the original.
template <class Original>
void ForEachKnown(pugi::xml_node parent, auto read) {
  for (const pugi::xml_node element : ChildElements(parent)) {
    // An element whose name has no original is passed over without an error, so a save that
    // mentions content the game no longer has can still be read, less that content.
    if (const auto original = Content::GetPrefab<Original>(element.name())) read(element, *original);
  }
}

// The original serves only as the reader for its kind: it is const, and what it finds in the
// element goes into the new entry.
SlotContent ReadContent(pugi::xml_node element, const ISlotContent& original) {
  SlotContent entry(original.Name(), SlotContent::GetContentType(&original));
  original.Deserialize(element, entry);
  return entry;
}

// Replaces the slots and big objects of the design with the saved ones; nothing of the level's own
// starting board is kept.
void ReadBoard(pugi::xml_node root, LevelDesign& design) {
  design.slots.clear();
  for (const pugi::xml_node saved : ChildElements(Child(root, "slots"))) {
    // The reference stays valid while the content is read, because no other slot is added to the
    // vector until the next round.
    SlotSettings& slot = design.slots.emplace_back(XmlFields::Coordinate(saved, "position"));
    ForEachKnown<ISlotContent>(saved, [&slot](pugi::xml_node element, const ISlotContent& original) {
      slot.content.push_back(ReadContent(element, original));
    });
  }
  design.bigObjects.clear();
  ForEachKnown<ISlotContent>(
      root.child("bigObjects"), [&design](pugi::xml_node element, const ISlotContent& original) {
        // The position is the one that WriteBoard put on the element beside the object's own data.
        design.bigObjects.emplace_back(XmlFields::Coordinate(element, "position")).content =
            ReadContent(element, original);
      });
}

// Starts from the listed level and overlays the saved moves, board, goals and extensions. What is
// not overlaid, such as the number of colours, still comes from the level as it is loaded now.
LevelDesign ReadDesign(pugi::xml_node root) {
  // A save without a "level_path" is compared with the listed design's own path and so passes; one
  // that names another path is refused.
  const auto listed = LevelAssistant::main->LoadDesign(XmlFields::Int(root, "level_number"));
  // An event's levels have the same numbers as the campaign's first.
  if (!listed || listed->path != root.attribute("level_path").as_string(listed->path.c_str())) {
    throw FormatError("its level is not among those loaded");
  }
  // A copy, because the steps below clear and refill its lists, and the listed level must stay fit
  // for a fresh start.
  LevelDesign design = *listed;
  design.movesCount = XmlFields::Int(root, "moves_count");
  ReadBoard(root, design);

  // Cleared first, or the saved goals would be added to those that the level already lists. The
  // extensions below are treated alike.
  design.goals.clear();
  ForEachKnown<ILevelGoal>(Child(root, "goals"),
                           [&design](pugi::xml_node element, const ILevelGoal& original) {
                             original.Deserialize(element, design.goals.emplace_back(original.Name()));
                           });
  design.extensions.clear();
  ForEachKnown<ILevelExtension>(
      Child(root, "extensions"), [&design](pugi::xml_node element, const ILevelExtension& original) {
        original.Deserialize(element, design.extensions.emplace_back(original.Name()));
      });
  // Comes last, so that it judges the design with all the saved parts in place.
  SessionInfo::CheckPlayable(design);
  return design;
}

// Makes a new provider for each element by looking up the class that the element is named after,
// then lets it read its own state. The order of the elements is kept.
std::vector<std::shared_ptr<IReactionProvider>> ReadProviders(pugi::xml_node parent) {
  std::vector<std::shared_ptr<IReactionProvider>> providers;
  for (const pugi::xml_node element : ChildElements(parent)) {
    // ToXml writes the class name here. After a class is renamed, its old name is no longer found,
    // and such a provider is skipped without an error.
    if (const auto* type = Utils::FindInheritorType<IReactionProvider>(element.name())) {
      providers.emplace_back(type->make())->Deserizalie(element);
    }
  }
  return providers;
}

// Throws FormatError for a save that must not be resumed; Load turns that into a dropped save.
std::shared_ptr<SessionInfo> Restore(const std::string& text) {
  // Compared before any parsing, and over the exact text, so a change of a single character in the
  // stored XML is enough to refuse it.
  if (Prefs::GetString(SessionInfo::sessionCheckSumKey) != Utils::CheckSumText(text)) {
    throw FormatError("its checksum is wrong");
  }
  auto session = SessionInfo::FromXml(text);
  // A sound save is still refused when the player's current level is another one.
  if (session->level() != GameConstants::Level) throw FormatError("its level is not the one that is due");
  return session;
}

}  // namespace

// Writes the live state under the names that FromXml and its helpers look up. A name changed on
// one side only makes older saves unreadable or loses the value.
std::string SessionInfo::ToXml() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("session");
  Write(root, "level_number", level());
  Write(root, "score", score);
  Write(root, "moves_count", GetMovesCount());
  Write(root, "color_mask", MaskText(colorMask));
  Write(root, "boosterSelected", std::string_view(boosterSelected ? "True" : "False"));
  Write(root, "deepIndex", deepIndex);
  Write(root, "level_path", design->path);

  rule->Serialize(root.append_child("rule"));
  const pugi::xml_node slots = root.append_child("slots");
  // The list of big objects stands beside the slots rather than inside them, and both are filled
  // in the same walk over the board.
  WriteBoard(*design, slots, root.append_child("bigObjects"));
  pugi::xml_node list = root.append_child("goals");
  for (const auto& goal : goals) goal->Serialize(list.append_child(goal->Name().c_str()));
  list = root.append_child("reactions");
  for (const auto& held : reactions) {
    // Taking typeid of the object, not of its pointer, gives the concrete class, whose name
    // ReadProviders needs to make it again.
    const IReactionProvider& provider = *held;
    provider.Serialize(list.append_child(TypeName(typeid(provider)).c_str()));
  }
  list = root.append_child("extensions");
  // Taken from the live content, not from the design, so that each extension is saved in its
  // present state.
  for (const auto& extension : ILiveContent::GetAll<ILevelExtension>()) {
    extension->Serialize(list.append_child(extension->Name().c_str()));
  }
  return Xml::ToString(root);
}

// Rebuilds a session in a fixed order: the design, the mask that is checked against its colour
// count, Bake, and then the values that belong to a game in progress. It does not touch
// LevelDesign::selected; Load does that once the whole restore has succeeded.
std::shared_ptr<SessionInfo> SessionInfo::FromXml(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_node root = XmlFields::Parse(text, document);
  auto session = std::make_shared<SessionInfo>();
  session->SetDesign(std::make_shared<LevelDesign>(ReadDesign(root)));
  const LevelDesign& design = *session->design;
  session->SetMask(ReadMask(XmlFields::Text(root, "color_mask"), design.colorCount));
  session->Bake(false);

  session->score = XmlFields::Int(root, "score");
  session->deepIndex = XmlFields::Int(root, "deepIndex");
  // The depth may be at most the rows by which the area is taller than the design's height. With
  // an area of 12 rows and a height of 9, depths 0 to 3 pass and 4 is refused.
  if (session->score < 0 || session->deepIndex < 0 ||
      session->deepIndex > design.area().height() - design.height()) {
    throw FormatError("its score or its depth is out of range");
  }
  // The start of the level shuffles a window that has no move, so it must be the window that was saved.
  session->activeArea.position.y = session->deepIndex;
  // Case does not matter, and any text other than "true" counts as false.
  session->boosterSelected = Strings::ToLower(XmlFields::Text(root, "boosterSelected")) == "true";
  session->reactions = ReadProviders(Child(root, "reactions"));
  session->rule->Deserialize(Child(root, "rule"));
  return session;
}

// With force the session is saved even if its settings do not allow it, but nothing overrides
// save_sessions being off.
void SessionInfo::Save(bool force) const {
  if (!SessionAssistant::main->save_sessions || !(settings.allowsToSave || force)) return;
  // Built before the transaction begins, so an exception here leaves the earlier save as it was.
  const std::string text = ToXml();
  // The text and its checksum belong together: Restore refuses one that is stored without the
  // other's matching value.
  const Prefs::Transaction together;
  Prefs::SetString(sessionSaveKey, text);
  Prefs::SetString(sessionCheckSumKey, Utils::CheckSumText(text));
}

// Gives null both when there is nothing to resume and when the save is refused, so a caller needs
// only one check.
std::shared_ptr<SessionInfo> SessionInfo::Load() {
  if (!SessionAssistant::main->save_sessions || !Prefs::HasKey(sessionSaveKey)) return {};
  try {
    auto session = Restore(Prefs::GetString(sessionSaveKey));
    // Reached only after every check has passed; a refused save leaves the selected level alone.
    LevelDesign::selected = session->design;
    return session;
  } catch (const FormatError& fault) {
    // Only FormatError means a bad save. Any other exception goes on to the caller, and the save
    // is then not discarded here.
    Log::Warning("The saved level is dropped: {}", fault.what());
    SessionAssistant::main->Discard();
    return {};
  }
}

// Removes both keys in one transaction, as Save writes them. Load looks only for the text's key to
// tell whether there is a save.
void SessionInfo::RemoveSavedSession() {
  const Prefs::Transaction together;
  Prefs::DeleteKey(sessionSaveKey);
  Prefs::DeleteKey(sessionCheckSumKey);
}

}  // namespace nestwell
