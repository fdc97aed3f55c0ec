/*
 * Reads typed values from XML elements and writes them back, turning each failure into a
 * `FormatError` with a readable message. Attribute readers all start at `Text`, which reports a
 * missing attribute; the typed ones go through `Read`, which runs a converter and adds the
 * attribute and element to its error. The `To...` converters know nothing of XML, so they also
 * serve the items of a separated list. The `Write` overloads all end in the one that takes text.
 */
#include "match3/design/xml_fields.h"

#include <fmt/core.h>

#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/xml.h"

namespace nestwell::XmlFields {
namespace {

template <class Convert>
auto Read(pugi::xml_node element, const char* attribute, Convert convert) {
  // This stays outside the `try`: the error for a missing attribute already names the element, and
  // would otherwise name it twice.
  const std::string_view text = Text(element, attribute);
  try {
    return convert(text);
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("\"{}\" of <{}>: {}", attribute, element.name(), error.what()));
  }
}

float ToFloat(std::string_view text) {
  if (const auto number = Numbers::ParseFloat(text)) return *number;
  throw FormatError(fmt::format("\"{}\" is not a number", text));
}

}  // namespace

// The returned node is only a handle into `document`, which must outlive it and everything reached
// from it.
pugi::xml_node Parse(std::string_view text, pugi::xml_document& document) {
  if (const Failure failure = Xml::Parse(text, document)) throw FormatError(*failure);
  return document.document_element();
}

pugi::xml_node Child(pugi::xml_node element, const char* name) {
  if (const pugi::xml_node child = element.child(name)) return child;
  throw FormatError(fmt::format("<{}> has no <{}>", element.name(), name));
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node element) {
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node child : element.children()) {
    // Comments and stray text between tags are nodes too, and callers want neither.
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  return children;
}

// An attribute that is present but empty gives empty text rather than an error. The view points
// into the document's own memory, so copy it if it must outlive the document.
std::string_view Text(pugi::xml_node element, const char* attribute) {
  if (const pugi::xml_attribute found = element.attribute(attribute)) return found.value();
  throw FormatError(fmt::format("<{}> has no \"{}\"", element.name(), attribute));
}

int Int(pugi::xml_node element, const char* attribute) { return Read(element, attribute, ToInt); }
float Float(pugi::xml_node element, const char* attribute) { return Read(element, attribute, ToFloat); }
int2 Coordinate(pugi::xml_node element, const char* attribute) {
  return Read(element, attribute, int2::Parse);
}
ItemColor Color(pugi::xml_node element, const char* attribute) { return Read(element, attribute, ToColor); }

int ToInt(std::string_view text) {
  if (const auto number = Numbers::ParseInt(text)) return *number;
  throw FormatError(fmt::format("\"{}\" is not a whole number", text));
}

ItemColor ToColor(std::string_view text) {
  const auto color = static_cast<ItemColor>(ToInt(text));
  // The cast takes whatever number was written, so membership in the list is what decides whether
  // it is a colour. Text that is no number has already thrown in `ToInt`.
  if (Utils::Contains(ItemColorUtils::allColors, color)) return color;
  throw FormatError(fmt::format("\"{}\" is not a colour", text));
}

// One bad item throws, so a caller never gets a partial list.
std::vector<ItemColor> ToColors(std::string_view text, char separator) {
  std::vector<ItemColor> colors;
  for (const std::string& item : Strings::SplitTrimmed(text, separator)) colors.push_back(ToColor(item));
  return colors;
}

std::string ToText(const std::vector<ItemColor>& colors, std::string_view separator) {
  std::vector<std::string> numbers;
  numbers.reserve(colors.size());
  for (const ItemColor color : colors) numbers.push_back(Numbers::ToString(static_cast<int>(color)));
  return Strings::Join(numbers, separator);
}

void Write(pugi::xml_node element, const char* attribute, std::string_view value) {
  // This appends without looking for an existing attribute of that name, so write each name once
  // per element. The copy supplies the terminating null that a view may lack.
  element.append_attribute(attribute).set_value(std::string(value).c_str());
}

void Write(pugi::xml_node element, const char* attribute, int value) {
  Write(element, attribute, Numbers::ToString(value));
}

void Write(pugi::xml_node element, const char* attribute, float value) {
  Write(element, attribute, Numbers::ToString(value));
}

void Write(pugi::xml_node element, const char* attribute, int2 value) {
  Write(element, attribute, value.ToString());
}

void Write(pugi::xml_node element, const char* attribute, ItemColor value) {
  Write(element, attribute, static_cast<int>(value));
}

}  // namespace nestwell::XmlFields
