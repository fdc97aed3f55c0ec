#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "gamecore/maths/grid.h"
#include "match3/board/item_color.h"

/// The values in levels and saves. Whatever is missing or malformed throws a `FormatError` that names it.
namespace nestwell::XmlFields {

/// Fills the document and gives its root element.
pugi::xml_node Parse(std::string_view text, pugi::xml_document& document);
pugi::xml_node Child(pugi::xml_node element, const char* name);
std::vector<pugi::xml_node> ChildElements(pugi::xml_node element);

std::string_view Text(pugi::xml_node element, const char* attribute);
int Int(pugi::xml_node element, const char* attribute);
float Float(pugi::xml_node element, const char* attribute);
int2 Coordinate(pugi::xml_node element, const char* attribute);
ItemColor Color(pugi::xml_node element, const char* attribute);

int ToInt(std::string_view text);
/// From its number.
ItemColor ToColor(std::string_view text);
std::vector<ItemColor> ToColors(std::string_view text, char separator);
std::string ToText(const std::vector<ItemColor>& colors, std::string_view separator);

void Write(pugi::xml_node element, const char* attribute, std::string_view value);
void Write(pugi::xml_node element, const char* attribute, int value);
void Write(pugi::xml_node element, const char* attribute, float value);
void Write(pugi::xml_node element, const char* attribute, int2 value);
void Write(pugi::xml_node element, const char* attribute, ItemColor value);

}  // namespace nestwell::XmlFields
