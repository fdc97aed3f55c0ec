/*
 * Clears, lists and resets parts of the node tree.
 */
#include "gamecore/scene_utils.h"

namespace nestwell::inline Quorvin::inline GameCore::Utils {

void DestroyChilds(Node& node, bool immediate) {
  for (const auto& child : node.Children()) {
    child->Destroy();
    // Detaching at once matters to code that looks through the node's children later in the same
    // frame, which would otherwise still meet the doomed ones.
    if (!immediate) continue;
    child->SetActive(false);
    child->SetParent(nullptr);
  }
}

std::vector<Ref<Node>> AllChild(Node& node, bool all) {
  if (!all) return node.Children();
  std::vector<Ref<Node>> found;
  for (const auto& child : node.OwnedChildren()) {
    // Inactive nodes are listed too, so hidden branches are not skipped.
    child->Walk(Include::Inactive, [&found](Node& each) { found.emplace_back(each); });
  }
  return found;
}

std::vector<Ref<Node>> AndAllChild(Node& node, bool all) {
  auto found = AllChild(node, all);
  found.insert(found.begin(), node);
  return found;
}

void Reset(Node& node) {
  node.rotation = 0;
  node.turn = 0;
  node.scale = {1, 1};
  node.SetLocalPosition({});
}

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
