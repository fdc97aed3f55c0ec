/*
 * Holds an extension's settings by cell and moves them to and from XML. The entries live in a
 * vector, and an index from cell to position is built when first needed. Code that removes entries
 * or adds them past the index has to reset it, since the stored positions would no longer fit.
 */
#include "match3/design/level_extension_info.h"

#include <algorithm>

#include "match3/design/xml_fields.h"

namespace nestwell {

void SlotExtension::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, "coord", coord);
  WriteParameters(parameters, element, "param");
}

SlotExtension SlotExtension::Deserialize(pugi::xml_node element) {
  SlotExtension entry(XmlFields::Coordinate(element, "coord"));
  ReadParameters(entry.parameters, element, "param");
  return entry;
}

LevelExtensionInfo::Index& LevelExtensionInfo::BuiltIndex() {
  if (_slotDictionary) return *_slotDictionary;
  Index& index = _slotDictionary.emplace();
  // The old entries are taken out and the first for each cell is put back, so the vector's size is
  // the next position. Cells A, B, A leave A at 0 and B at 1.
  for (SlotExtension& entry : std::exchange(slotParameters, {})) {
    if (index.Contains(entry.coord)) continue;
    index.Set(entry.coord, slotParameters.size());
    slotParameters.push_back(std::move(entry));
  }
  return index;
}

const SlotExtension* LevelExtensionInfo::GetSlot(int2 coord) const {
  // A plain search leaves the entries as they are, and finds the same first entry that the index
  // would keep.
  const auto found = std::ranges::find(slotParameters, coord, &SlotExtension::coord);
  return found != slotParameters.end() ? &*found : nullptr;
}

SlotExtension* LevelExtensionInfo::Item(int2 coord, bool createIfNeeded) {
  Index& index = BuiltIndex();
  if (const std::size_t* place = index.Find(coord)) return &slotParameters[*place];
  if (!createIfNeeded) return nullptr;
  index.Set(coord, slotParameters.size());
  // The new entry may move the others in memory, so pointers from earlier calls no longer hold.
  // The index holds positions and stays right.
  return &slotParameters.emplace_back(coord);
}

void LevelExtensionInfo::SetItem(int2 coord, std::optional<SlotExtension> value) {
  if (value && value->coord != coord) return;
  std::erase_if(slotParameters, [coord](const SlotExtension& entry) { return entry.coord == coord; });
  // A replaced entry goes to the end, so the order of cells can change.
  if (value) slotParameters.push_back(std::move(*value));
  Refresh();
  BuiltIndex();
}

SlotExtension* LevelExtensionInfo::FindSlot(const SlotTest& test) {
  // Built only to drop repeated cells, so the test never sees an entry that Item would not return.
  BuiltIndex();
  const auto found = std::ranges::find_if(slotParameters, test);
  return found != slotParameters.end() ? &*found : nullptr;
}

void LevelExtensionInfo::ClearSlots() {
  slotParameters.clear();
  Refresh();
}

LevelExtensionInfo LevelExtensionInfo::Clone() const {
  LevelExtensionInfo copy = *this;
  copy.Refresh();
  return copy;
}

pugi::xml_node LevelExtensionInfo::Serialize(pugi::xml_node parent, const char* element_name) const {
  const pugi::xml_node element = parent.append_child(element_name);
  // An extension without a name leaves a bare element, which reads back as none.
  if (prefab.empty()) return element;
  XmlFields::Write(element, "type", prefab);
  WriteSettings(element);
  return element;
}

std::optional<LevelExtensionInfo> LevelExtensionInfo::CteateAndDeserialize(pugi::xml_node element) {
  if (!element.attribute("type")) return std::nullopt;
  LevelExtensionInfo info(XmlFields::Text(element, "type"));
  info.ReadSettings(element);
  return info;
}

void LevelExtensionInfo::Serialize(pugi::xml_node element) const {
  WriteSettings(element.append_child("info"));
}

void LevelExtensionInfo::Deserialize(pugi::xml_node element) {
  ReadSettings(XmlFields::Child(element, "info"));
}

void LevelExtensionInfo::WriteSettings(pugi::xml_node element) const {
  for (const SlotExtension& entry : slotParameters) entry.Serialize(element.append_child("slot"));
  WriteParameters(levelParameters, element, "level");
}

void LevelExtensionInfo::ReadSettings(pugi::xml_node element) {
  for (const pugi::xml_node child : element.children("slot")) {
    slotParameters.push_back(SlotExtension::Deserialize(child));
  }
  ReadParameters(levelParameters, element, "level");
  // Both names are accepted, but WriteSettings writes only level.
  ReadParameters(levelParameters, element, "param");
  Refresh();
}

}  // namespace nestwell
