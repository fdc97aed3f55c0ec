/*
 * Reads the files under originals once into a list of expanded elements, and turns an entry into
 * nodes when a lookup first wants it. The built nodes hang under one shelf node that is never
 * deleted, and the entry keeps a reference for later lookups.
 */
#include "engine/scene/originals.h"

#include "engine/scene/expander.h"
#include "engine/scene/scene_builder.h"
#include "platform/resources.h"

namespace nestwell::Originals {
namespace {

struct Entry {
  std::string name;
  std::string file;
  Element element;
  Ref<Node> node;
};

std::vector<Entry> ReadEntries() {
  std::vector<Entry> entries;
  for (const std::string& file : Resources::List("originals")) {
    Element root = Element::Read(file);
    // Has to come before the expansion, because it takes the definitions out of the root; they
    // would otherwise be expanded as content.
    const Library library(root, &Library::Shared());
    for (Element& element : Expander(library).ExpandChildren(root)) {
      std::string name = element.Require("name");
      for (const Entry& earlier : entries) {
        if (earlier.name == name) element.Fail("this name is taken at " + earlier.element.Place());
      }
      entries.push_back({std::move(name), file, std::move(element)});
    }
  }
  return entries;
}

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries = ReadEntries();
  return entries;
}

Node& Shelf() {
  static Node& shelf = *new Node;
  shelf.name = "Originals";
  return shelf;
}

// The node is on record before its fields are bound, so originals may refer to one another.
Ref<Node> Built(Entry& entry) {
  if (entry.node) return entry.node;
  SceneBuilder builder(Shelf(), {&entry.element, 1});
  // The builder has just added this node as the shelf's last child. Binding may build further
  // originals behind it, so it is fetched now.
  entry.node = Shelf().Child(Shelf().ChildCount() - 1);
  try {
    builder.BindFields();
  } catch (const MarkupError&) {
    // A later lookup then builds anew instead of getting a node bound in part.
    entry.node = nullptr;
    throw;
  }
  return entry.node;
}

}  // namespace

Ref<Node> Find(std::string_view name) {
  for (Entry& entry : Entries()) {
    if (entry.name == name) return Built(entry);
  }
  return {};
}

std::vector<Ref<Node>> InFolder(std::string_view folder) {
  // The closing slash keeps the folder "cards" from matching files under "originals/cardsets/".
  const std::string prefix = "originals/" + std::string(folder) + (folder.empty() ? "" : "/");
  std::vector<Ref<Node>> found;
  for (Entry& entry : Entries()) {
    if (entry.file.starts_with(prefix)) found.push_back(Built(entry));
  }
  return found;
}

}  // namespace nestwell::Originals
