/*
 * Keeps what a design puts in its cells and moves it to and from XML. A cell holds one flat list
 * of entries, and its chip and block are simply the first entries of those types. Setting either
 * removes all of its type and appends the new one, so the order of the list can change.
 */
#include "match3/design/slot_settings.h"

#include <algorithm>

#include "match3/board/chip.h"
#include "match3/design/xml_fields.h"

namespace nestwell {

// The tests run in order, so content that is both a chip and a block counts as a chip. Null gives
// Unknown.
SlotContent::Type SlotContent::GetContentType(const ISlotContent* content) {
  if (content == nullptr) return Type::Unknown;
  if (content->Is<IChip>()) return Type::Chip;
  if (content->Is<IBlock>()) return Type::Block;
  return content->Is<ISlotModifier>() ? Type::Modifier : Type::Unknown;
}

pugi::xml_node SlotContent::Serialize(pugi::xml_node parent, const char* element_name) const {
  const pugi::xml_node element = parent.append_child(element_name);
  XmlFields::Write(element, "name", name);
  // Files hold the enum's number, Chip as 0 up to Unknown as 3, so reordering the enum would
  // change what existing files mean.
  XmlFields::Write(element, "type", static_cast<int>(type));
  WriteParameters(parameters, element, "p");
  return element;
}

SlotContent SlotContent::Deserialize(pugi::xml_node element) {
  SlotContent entry(XmlFields::Text(element, "name"), static_cast<Type>(XmlFields::Int(element, "type")));
  ReadParameters(entry.parameters, element, "p");
  return entry;
}

const SlotContent* SlotSettings::First(SlotContent::Type type) const {
  const auto found = std::ranges::find(content, type, &SlotContent::type);
  return found != content.end() ? &*found : nullptr;
}

void SlotSettings::Replace(SlotContent::Type type, std::optional<SlotContent> entry) {
  std::erase_if(content, [type](const SlotContent& each) { return each.type == type; });
  // The type is forced, so an entry that came with another one is still found by First afterwards.
  if (entry) content.emplace_back(std::move(*entry)).type = type;
}

const SlotContent* SlotSettings::GetSlotContent(std::string_view name) const {
  const auto found = std::ranges::find(content, name, &SlotContent::name);
  return found != content.end() ? &*found : nullptr;
}

SlotSettings SlotSettings::Clone() const {
  SlotSettings copy = *this;
  // The argument is a copy made before the old entries are erased, so passing the cell's own chip
  // works. A list of block, chip, chip, modifier ends as modifier, first chip, block.
  if (chip()) copy.SetChip(*chip());
  if (block()) copy.SetBlock(*block());
  return copy;
}

pugi::xml_node SlotSettings::Serialize(pugi::xml_node parent, const char* element_name) const {
  const pugi::xml_node element = parent.append_child(element_name);
  XmlFields::Write(element, "position", position);
  for (const SlotContent& entry : content) entry.Serialize(element, "c");
  return element;
}

SlotSettings SlotSettings::Deserialize(pugi::xml_node element) {
  SlotSettings settings(XmlFields::Coordinate(element, "position"));
  // Only children named c are read, in file order, which decides the entry that First finds.
  for (const pugi::xml_node child : element.children("c")) {
    settings.content.push_back(SlotContent::Deserialize(child));
  }
  return settings;
}

pugi::xml_node BigObjectSettings::Serialize(pugi::xml_node parent, const char* element_name) const {
  const pugi::xml_node element = parent.append_child(element_name);
  XmlFields::Write(element, "position", position);
  content.Serialize(element, "c");
  return element;
}

BigObjectSettings BigObjectSettings::Deserialize(pugi::xml_node element) {
  BigObjectSettings settings(XmlFields::Coordinate(element, "position"));
  settings.content = SlotContent::Deserialize(XmlFields::Child(element, "c"));
  return settings;
}

}  // namespace nestwell
