/*
 * Stores named settings in a list and converts them to and from XML. Lookups take the first
 * parameter of a name, so a later duplicate is kept and written but not found by name. Only the
 * non-const lookup adds what is missing.
 */
#include "match3/design/level_parameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match3/design/xml_fields.h"

namespace nestwell {

int LevelParameter::Int() const {
  using Limits = std::numeric_limits<int>;
  // Clamped as a double, which holds both int limits exactly: 2.5 gives 2, 3.5 gives 4, and 3e9
  // gives 2147483647.
  return static_cast<int>(std::clamp<double>(std::nearbyint(Float), Limits::min(), Limits::max()));
}

pugi::xml_node LevelParameter::Serialize(pugi::xml_node parent, const char* element_name) const {
  pugi::xml_node element = parent.append_child(element_name);
  if (!name.empty()) XmlFields::Write(element, "name", name);
  XmlFields::Write(element, "value", Float);
  // Left out at zero, which is also what a reader assumes when the attribute is missing.
  if (Coordinate != int2::zero) XmlFields::Write(element, "coord", Coordinate);
  XmlFields::Write(element, "color", ItemColor);
  if (!Text.empty()) element.text().set(Text.c_str());
  return element;
}

LevelParameter LevelParameter::Deserialize(pugi::xml_node element) {
  LevelParameter parameter(element.attribute("name").value());
  if (element.attribute("value")) parameter.Float = XmlFields::Float(element, "value");
  if (element.attribute("coord")) parameter.Coordinate = XmlFields::Coordinate(element, "coord");
  if (element.attribute("color")) parameter.ItemColor = XmlFields::Color(element, "color");
  // Text may be split into several nodes, such as plain text and CDATA, so the pieces are joined
  // in order.
  for (const pugi::xml_node piece : element.children()) parameter.Text += piece.text().get();
  return parameter;
}

LevelParameter& Parameterized::operator[](std::string_view name) {
  const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
  return found != parameters.end() ? *found : parameters.emplace_back(name);
}

const LevelParameter& Parameterized::operator[](std::string_view name) const {
  // All missing names share this one constant, so its reference stays good: number 0, colour
  // Unknown, empty text.
  static const LevelParameter missing;
  const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
  return found != parameters.end() ? *found : missing;
}

bool Parameterized::HasParameter(std::string_view name) const {
  return std::ranges::find(parameters, name, &LevelParameter::name) != parameters.end();
}

void WriteParameters(const LevelParameters& parameters, pugi::xml_node parent, const char* element_name) {
  for (const LevelParameter& parameter : parameters) parameter.Serialize(parent, element_name);
}

void ReadParameters(LevelParameters& parameters, pugi::xml_node parent, const char* element_name) {
  for (const pugi::xml_node child : XmlFields::ChildElements(parent)) {
    // The null test comes first, because a string view must not be made from a null pointer.
    if (element_name == nullptr || child.name() == std::string_view(element_name)) {
      parameters.push_back(LevelParameter::Deserialize(child));
    }
  }
}

}  // namespace nestwell
