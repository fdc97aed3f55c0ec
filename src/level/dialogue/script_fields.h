#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/names.h"
#include "gamecore/content.h"
#include "gamecore/format_error.h"
#include "gamecore/maths/grid.h"
#include "match3/design/xml_fields.h"

/// The attributes of a dialogue's actions. Reading one that is absent keeps the value; one that is malformed
/// throws `FormatError`. An empty list and a missing original are not written.
namespace nestwell::ScriptFields {

void Read(pugi::xml_node element, const char* name, bool& flag);
void Read(pugi::xml_node element, const char* name, std::string& text);
void Read(pugi::xml_node element, const char* name, std::vector<int2>& cells);

void Write(pugi::xml_node element, const char* name, bool flag);
void Write(pugi::xml_node element, const char* name, const std::string& text);
void Write(pugi::xml_node element, const char* name, const std::vector<int2>& cells);

template <class E>
  requires std::is_enum_v<E>
void Read(pugi::xml_node element, const char* name, E& value) {
  if (!element.attribute(name)) return;
  value = static_cast<E>(XmlFields::Int(element, name));
  if (EnumName(value).empty()) throw FormatError(std::string(name) + " is out of range");
}

template <class E>
  requires std::is_enum_v<E>
void Write(pugi::xml_node element, const char* name, E value) {
  XmlFields::Write(element, name, static_cast<int>(value));
}

/// A name that the registry does not know gives none.
template <class T>
void Read(pugi::xml_node element, const char* name, Ref<T>& original) {
  original = Content::GetPrefab<T>(std::string_view(element.attribute(name).value()));
}

template <class T>
void Write(pugi::xml_node element, const char* name, const Ref<T>& original) {
  if (original) Write(element, name, original->Name());
}

template <class T>
std::string NameOf(const Ref<T>& original) {
  return original ? original->Name() : "N/A";
}

}  // namespace nestwell::ScriptFields
