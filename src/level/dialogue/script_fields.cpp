/*
 * Converts action fields to and from XML attributes; cells are stored as one list separated by
 * semicolons.
 */
#include "level/dialogue/script_fields.h"

#include "platform/text/strings.h"

namespace nestwell::ScriptFields {

void Read(pugi::xml_node element, const char* name, bool& flag) {
  // Only "1" turns a flag on; any other value present, even "true", turns it off.
  if (const auto attribute = element.attribute(name)) flag = std::string_view(attribute.value()) == "1";
}

void Read(pugi::xml_node element, const char* name, std::string& text) {
  if (const auto attribute = element.attribute(name)) text = attribute.value();
}

void Read(pugi::xml_node element, const char* name, std::vector<int2>& cells) {
  for (const std::string& cell : Strings::SplitTrimmed(element.attribute(name).value(), ';')) {
    // Cells are added to those already in the list, so a caller that wants just the stored ones
    // must pass an empty list.
    cells.push_back(int2::Parse(cell));
  }
}

void Write(pugi::xml_node element, const char* name, bool flag) {
  XmlFields::Write(element, name, flag ? 1 : 0);
}

void Write(pugi::xml_node element, const char* name, const std::string& text) {
  XmlFields::Write(element, name, text);
}

void Write(pugi::xml_node element, const char* name, const std::vector<int2>& cells) {
  std::vector<std::string> texts;
  texts.reserve(cells.size());
  for (const int2 cell : cells) texts.push_back(cell.ToString());
  if (!texts.empty()) Write(element, name, Strings::Join(texts, ";"));
}

}  // namespace nestwell::ScriptFields
