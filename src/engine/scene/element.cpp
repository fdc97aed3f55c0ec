/*
 * Turns XML text into a tree of elements that each know their file and line. Read fetches a
 * resource and hands it to Parse, whose converter walks the document once. Lookups and edits then
 * work on the attribute list, and Fail puts the element's place in front of a message, so file
 * must be set.
 */
#include "engine/scene/element.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/resources.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

/// Converts a document in its own order, counting lines as it goes.
class Converter {
 public:
  Converter(std::string_view text, const std::string& file)
      : text_(text), file_(std::make_shared<const std::string>(file)) {}

  Element Convert(pugi::xml_node node) {
    Element element{.tag = node.name(), .file = file_, .line = LineOf(node)};
    for (const auto attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
  }

 private:
  // Counts newlines just from where the last call stopped, so elements must come in document
  // order. An element after two newlines gets 1 + 2 = 3. The clamp keeps an unknown offset, which
  // pugixml gives as -1, from moving backwards; the element then takes the line reached so far.
  int LineOf(pugi::xml_node node) {
    const auto offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), counted_, std::ssize(text_));
    line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + offset, '\n'));
    counted_ = offset;
    return line_;
  }

  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

}  // namespace

Element Element::Read(const std::string& resource) {
  const auto text = Resources::Read(resource);
  if (!text) throw MarkupError(resource + ": cannot be read");
  return Parse(*text, resource);
}

Element Element::Parse(std::string_view text, const std::string& file) {
  pugi::xml_document document;
  if (const auto failure = Xml::Parse(text, document)) throw MarkupError(file + ": " + *failure);
  return Converter(text, file).Convert(document.document_element());
}

const std::string* Element::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute.value;
  }
  return nullptr;
}

const std::string& Element::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (value == nullptr) Fail(fmt::format("<{}> needs \"{}\"", tag, name));
  return *value;
}

// Replaces by erasing and appending, so the attribute moves to the end and pointers from Find go
// stale. The name must not view this element's own attributes, since it is copied after the erase.
void Element::Set(std::string_view name, std::string value) {
  std::erase_if(attributes, [name](const Attribute& each) { return each.name == name; });
  attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::Place() const { return fmt::format("{}:{}", *file, line); }

void Element::Fail(std::string_view message) const {
  throw MarkupError(fmt::format("{}: {}", Place(), message));
}

}  // namespace nestwell
