/*
 * Turns a scene's markup into a node tree outside the world: the root element is read, its
 * children are expanded with the file's own library, and the builder fills the scene node from
 * them.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/expander.h"
#include "engine/scene/scene_builder.h"

namespace nestwell::SceneFile {

std::string_view NameOf(std::string_view file) {
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is removed.
  file.remove_prefix(file.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

std::unique_ptr<Node> Build(const std::string& file) {
  Element root = Element::Read(file);
  const Library library(root, &Library::Shared());
  const std::vector<Element> elements = Expander(library).ExpandChildren(root);

  auto scene = std::make_unique<Node>();
  scene->name = root.Find("name") != nullptr ? *root.Find("name") : NameOf(file);
  SceneBuilder(*scene, elements).BindFields();
  return scene;
}

}  // namespace nestwell::SceneFile
