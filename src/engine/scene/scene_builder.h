#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/element.h"

namespace nestwell {

/// Makes nodes and components from expanded elements, and binds their fields, references and actions.
/// No callback runs: the tree is not in a scene yet. Throws `MarkupError`.
class SceneBuilder {
 public:
  /// Makes the elements' nodes under `parent`, with their names and components but no other field yet.
  /// The elements must outlive the builder.
  SceneBuilder(Node& parent, std::span<const Element> elements);

  void BindFields();

 private:
  class Source;

  void MakeNode(Node& parent, const Element& element);
  void MakeComponent(Node& node, const Element& element);
  void BindNode(Node& node, const Element& element) const;
  void BindMembers(Schema& schema, Node& owner, const Element& element) const;

  Node& ResolveNode(std::string_view path, Node& from) const;
  Actions::Call ResolveCall(std::string_view text, Node& from) const;
  void ResolveTarget(Actions::Call& call, std::string_view target, Node& from) const;

  std::vector<std::pair<Node*, const Element*>> nodes_;
  std::vector<std::pair<Component*, const Element*>> components_;
  std::map<std::string, std::vector<Node*>, std::less<>> by_name_;
};

}  // namespace nestwell
