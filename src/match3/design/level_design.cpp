/*
 * Reads level designs from XML and writes them back, with an optional cheap first step. If the
 * text begins with its start tag, Preload takes the header fields from that tag and keeps the
 * text, which Load later parses in full. Both paths use the same header reader, so number and star
 * scores are read alike. Serialize writes the fields and not the kept text, so a preloaded design
 * has to go through Load before it is written.
 */
#include "match3/design/level_design.h"

#include "match3/design/xml_fields.h"
#include "platform/log.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

/// The root's start tag as an empty element; none unless the text begins with it.
std::optional<std::string> HeaderOf(std::string_view text) {
  constexpr std::string_view kOpening = "<level";
  const std::size_t end = text.find('>');
  // A bare start tag has no attributes to read, so it counts as no header and Preload falls back
  // to the full read.
  if (!text.starts_with(kOpening) || end == std::string_view::npos || end == kOpening.size())
    return std::nullopt;
  // The cut leaves out the '>' and adds an ending of its own, so the parser gets a complete
  // document without the level's content.
  return std::string(text.substr(0, end)) + "/>";
}

void ReadHeader(LevelDesign& design, pugi::xml_node element) {
  design.number = XmlFields::Int(element, "number");
  design.firstStarScore = XmlFields::Int(element, "star1");
  design.secondStarScore = XmlFields::Int(element, "star2");
  design.thirdStarScore = XmlFields::Int(element, "star3");
}

void ReadAttributes(LevelDesign& design, pugi::xml_node element) {
  design.type = XmlFields::Text(element, "type");
  design.bonus = XmlFields::Text(element, "bonus");
  design.deep = XmlFields::Text(element, "deep") == "1";
  design.deepHeight = XmlFields::Int(element, "deepHeight");
  design.colorCount = XmlFields::Int(element, "color");
  design.fieldSize = XmlFields::Coordinate(element, "size");
  design.movesCount = XmlFields::Int(element, "moves");
  design.path = XmlFields::Text(element, "path");
  // Read straight from the attribute, so a file without it gives an empty name instead of an
  // error.
  design.chipPhysic = element.attribute("physic").value();
  design.mask = XmlFields::ToColors(element.attribute("mask").value(), ',');
  // A missing attribute counts as 1, so such levels keep random colours; any other value than 1
  // turns them off.
  design.randomizeColors = element.attribute("r_colors").as_string("1") == std::string_view("1");
}

void WriteAttributes(const LevelDesign& design, pugi::xml_node element) {
  XmlFields::Write(element, "type", design.type);
  XmlFields::Write(element, "bonus", design.bonus);
  XmlFields::Write(element, "number", design.number);
  // Written as 1 or 0 because the reader compares with the text 1.
  XmlFields::Write(element, "deep", design.deep ? 1 : 0);
  XmlFields::Write(element, "deepHeight", design.deepHeight);
  XmlFields::Write(element, "color", design.colorCount);
  XmlFields::Write(element, "r_colors", design.randomizeColors ? 1 : 0);
  XmlFields::Write(element, "size", design.fieldSize);
  XmlFields::Write(element, "star1", design.firstStarScore);
  XmlFields::Write(element, "star2", design.secondStarScore);
  XmlFields::Write(element, "star3", design.thirdStarScore);
  XmlFields::Write(element, "moves", design.movesCount);
  XmlFields::Write(element, "path", design.path);
  XmlFields::Write(element, "physic", design.chipPhysic);
  XmlFields::Write(element, "mask", XmlFields::ToText(design.mask, ","));
}

template <class Record>
void ReadAll(std::vector<Record>& records, pugi::xml_node container) {
  for (const pugi::xml_node child : XmlFields::ChildElements(container)) {
    records.push_back(Record::Deserialize(child));
  }
}

template <class Record>
void WriteAll(const std::vector<Record>& records, pugi::xml_node container, const char* element_name) {
  for (const Record& record : records) record.Serialize(container, element_name);
}

}  // namespace

pugi::xml_node LevelGoalInfo::Serialize(pugi::xml_node parent, const char* element_name) const {
  const pugi::xml_node element = parent.append_child(element_name);
  XmlFields::Write(element, "type", prefab);
  WriteParameters(parameters, element, "param");
  return element;
}

LevelGoalInfo LevelGoalInfo::Deserialize(pugi::xml_node element) {
  LevelGoalInfo info(XmlFields::Text(element, "type"));
  ReadParameters(info.parameters, element, "param");
  return info;
}

LevelDesign LevelDesign::Preload(std::string text) {
  const auto header = HeaderOf(text);
  if (!header) {
    Log::Warning("This level can't be preloaded!");
    return FromXml(text);
  }
  LevelDesign design;
  pugi::xml_document document;
  // Fields outside the header keep their defaults for now, such as 30 moves and 4 colours.
  ReadHeader(design, XmlFields::Parse(*header, document));
  // The header is a string of its own, so the text can be moved. A filled raw is what makes
  // IsLoaded false.
  design.raw = std::move(text);
  return design;
}

LevelDesign LevelDesign::Load() const { return raw ? FromXml(*raw) : *this; }

LevelDesign LevelDesign::Clone() const {
  LevelDesign copy = *this;
  for (SlotSettings& slot : copy.slots) slot = slot.Clone();
  // The copied index is dropped, and the copy builds its own from its entries when a lookup needs
  // it.
  for (LevelExtensionInfo& extension : copy.extensions) extension.Refresh();
  return copy;
}

LevelDesign LevelDesign::FromXml(std::string_view text) {
  // The document owns the nodes, so it has to live until Deserialize has copied their values into
  // the design.
  pugi::xml_document document;
  return Deserialize(XmlFields::Parse(text, document));
}

std::string LevelDesign::ToXml() const {
  pugi::xml_document document;
  return Xml::ToString(Serialize(document, "level"));
}

LevelDesign LevelDesign::Deserialize(pugi::xml_node element) {
  LevelDesign design;
  ReadHeader(design, element);
  ReadAttributes(design, element);
  // The null name takes every child element as a parameter, whatever its tag.
  ReadParameters(design.parameters, XmlFields::Child(element, "parameters"), nullptr);
  ReadAll(design.goals, XmlFields::Child(element, "goals"));
  for (const pugi::xml_node child : XmlFields::ChildElements(XmlFields::Child(element, "extensions"))) {
    // An entry without a type is skipped, and the rest of the level still loads.
    if (auto info = LevelExtensionInfo::CteateAndDeserialize(child))
      design.extensions.push_back(std::move(*info));
  }
  ReadAll(design.slots, XmlFields::Child(element, "slots"));
  // This plain lookup gives an empty node when the container is absent, and that has no children
  // to read.
  ReadAll(design.bigObjects, element.child("bigObjects"));
  return design;
}

pugi::xml_node LevelDesign::Serialize(pugi::xml_node parent, const char* element_name) const {
  pugi::xml_node element = parent.append_child(element_name);
  WriteAttributes(*this, element);
  WriteParameters(parameters, element.append_child("parameters"), "param");
  WriteAll(goals, element.append_child("goals"), "goal");
  WriteAll(extensions, element.append_child("extensions"), "exten");
  WriteAll(slots, element.append_child("slots"), "slot");
  WriteAll(bigObjects, element.append_child("bigObjects"), "bigObject");
  return element;
}

}  // namespace nestwell
