/*
 * Collects template and style definitions by name and looks them up, a file's own before the
 * shared ones. The shared set is built on first use from the template files, whose colours go to
 * the palette instead. Definitions are copied into the library and erased from the root, which
 * leaves the expander with content alone.
 */
#include "engine/scene/library.h"

#include "engine/graphics/palette.h"
#include "platform/resources.h"

namespace nestwell {
namespace {

// Within one library a name may be defined once; emplace keeps the first, whose place goes into
// the message. A file may still reuse a shared name, since the outer library is not searched here.
void Define(auto& definitions, const std::string& name, const Element& element) {
  const auto [place, added] = definitions.emplace(name, element);
  if (!added) element.Fail("\"" + name + "\" is already defined at " + place->second.Place());
}

void DefineColor(const Element& element) {
  if (element.tag != "color") element.Fail("a template file holds only <template>, <style> and <color>");
  const auto color = Palette::Find(element.Require("value"));
  if (!color) element.Fail("the value is not a colour");
  Palette::Define(element.Require("name"), *color);
}

}  // namespace

const Library& Library::Shared() {
  static const Library shared = [] {
    Library library;
    for (const std::string& file : Resources::List("templates")) {
      Element root = Element::Read(file);
      library.TakeDefinitions(root);
      // Runs after the templates and styles are taken out, so whatever is left has to be a color.
      for (const Element& rest : root.children) DefineColor(rest);
    }
    return library;
  }();
  return shared;
}

Library::Library(Element& root, const Library* outer) : outer_(outer) { TakeDefinitions(root); }

void Library::TakeDefinitions(Element& root) {
  std::erase_if(root.children, [this](const Element& child) {
    if (child.tag == "template") Define(templates_, child.Require("tag"), child);
    if (child.tag == "style") Define(styles_, child.Require("name"), child);
    return child.tag == "template" || child.tag == "style";
  });
}

const Element* Library::FindTemplate(std::string_view tag) const {
  if (const auto found = templates_.find(tag); found != templates_.end()) return &found->second;
  return outer_ != nullptr ? outer_->FindTemplate(tag) : nullptr;
}

const Element* Library::FindStyle(std::string_view name) const {
  if (const auto found = styles_.find(name); found != styles_.end()) return &found->second;
  return outer_ != nullptr ? outer_->FindStyle(name) : nullptr;
}

}  // namespace nestwell
