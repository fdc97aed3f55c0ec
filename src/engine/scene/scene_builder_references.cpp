/*
 * Resolves the references and actions written in markup against the nodes and components the
 * builder has recorded. For a path, ResolveNode takes candidates by the last name, thins them out
 * by the names before it and picks the one nearest to the asking node. ResolveCall splits a call
 * into target, action and argument, has ResolveTarget find who performs it and lets Check confirm
 * it, so a wrong action name fails during binding and not when the action is called.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/component_types.h"
#include "engine/scene/originals.h"
#include "engine/scene/scene_builder.h"

namespace nestwell {
namespace {

/// How many steps up from one node to an ancestor it shares with the other, and how many down from there.
std::pair<int, int> Separation(const Node& from, const Node& to) {
  // The pairs compare by steps up first. A descendant five levels down, (0, 5), is therefore
  // nearer than a sibling, (1, 1).
  const Node* shared = &from;
  int up = 0;
  for (; shared != nullptr && !to.IsWithin(*shared); shared = shared->Parent().Get()) ++up;
  int down = 0;
  for (const Node* node = &to; node != shared; node = node->Parent().Get()) ++down;
  return {up, down};
}

/// Null when there is no candidate; a tie is the author's to settle.
Node* Nearest(std::vector<Node*> candidates, const Node& from, std::string_view what) {
  const auto nearer = [&from](Node* a, Node* b) { return Separation(from, *a) < Separation(from, *b); };
  std::stable_sort(candidates.begin(), candidates.end(), nearer);
  // After the sort the second is as near as the first or farther, so this holds just for a tie.
  if (candidates.size() > 1 && !nearer(candidates[0], candidates[1])) {
    throw std::invalid_argument(
        fmt::format("\"{}\" could be {} or {}", what, candidates[0]->Path(), candidates[1]->Path()));
  }
  return candidates.empty() ? nullptr : candidates.front();
}

/// Whether the node has ancestors of these names, outermost first.
bool LiesBelow(const Node& node, std::vector<std::string_view> ancestors) {
  // Climbs with gaps allowed: for "a/b/c" the list is a, b, and a node c below b below x below a
  // passes, because x is skipped.
  for (auto above = node.Parent(); above && !ancestors.empty(); above = above->Parent()) {
    if (above->name == ancestors.back()) ancestors.pop_back();
  }
  return ancestors.empty();
}

Node& ResolveOriginal(std::string_view path) {
  const auto slash = path.find('/');
  Ref<Node> node = Originals::Find(path.substr(0, slash));
  if (node && slash != path.npos) node = node->Find(path.substr(slash + 1));
  if (!node) RejectField(path, "an original");
  return *node;
}

Component* ComponentOf(const Node& node, const ComponentType& type) {
  for (const auto& component : node.Components()) {
    if (&component->Type() == &type) return component.get();
  }
  return nullptr;
}

// Falls back to the node when no component has the action, which leaves Check to accept it as the
// node's own or reject it.
Object& PerformerOf(Node& node, std::string_view action) {
  for (const auto& component : node.Components()) {
    if (Schema::ActionOf(*component, action)) return *component;
  }
  return node;
}

void Check(const Actions::Call& call, std::string_view text) {
  // A call that knows just a type has no object to ask, so a temporary one is made to look the
  // action up.
  const auto stand_in = call.targetType != nullptr ? call.targetType->make() : nullptr;
  const auto action = Schema::ActionOf(stand_in ? *stand_in : *call.target, call.action);
  if (!action) RejectField(text, "an action of its target");
  if (!call.argument) return;
  if (action->check == nullptr) RejectField(text, "an action that takes an argument");
  action->check(TextSource(*call.argument));
}

}  // namespace

Node& SceneBuilder::ResolveNode(std::string_view path, Node& from) const {
  if (path == ".") return from;
  if (path == ".." && from.Parent()) return *from.Parent();
  if (path.starts_with('@')) return ResolveOriginal(path.substr(1));

  auto ancestors = Pieces(path, '/');
  const auto named = ancestors.empty() ? by_name_.end() : by_name_.find(ancestors.back());
  // Only the last name is looked up here, and just among nodes this builder made; the parent they
  // were put under is not one of them.
  if (named == by_name_.end()) RejectField(path, "a node of this file");
  ancestors.pop_back();

  std::vector<Node*> candidates = named->second;
  std::erase_if(candidates, [&](Node* each) { return !LiesBelow(*each, ancestors); });
  Node* found = Nearest(std::move(candidates), from, path);
  if (found == nullptr) RejectField(path, "a node of this file");
  return *found;
}

// "Target.Action" or "Target.Action(argument)".
Actions::Call SceneBuilder::ResolveCall(std::string_view text, Node& from) const {
  // Cuts at the parenthesis first, so a dot in the argument is not taken for the separator.
  // "Lock.Open(0.5)" has open = 9 and size 14, which leaves 14 - 9 - 2 = 3 characters, "0.5".
  // "Lock.Open()" has an empty argument, not a missing one.
  const auto open = text.find('(');
  const std::string_view head = text.substr(0, open);
  const auto dot = head.rfind('.');
  if (dot == head.npos || (open != text.npos && !text.ends_with(')'))) RejectField(text, "Target.Action");

  Actions::Call call{.action = std::string(head.substr(dot + 1))};
  if (open != text.npos) call.argument = text.substr(open + 1, text.size() - open - 2);
  // A leading dot, as in ".Open", addresses the asking node.
  ResolveTarget(call, dot == 0 ? "." : head.substr(0, dot), from);
  Check(call, text);
  return call;
}

// "Type", "Node" or "Node:Type". A node's own actions go to the node even when a type shares its name.
void SceneBuilder::ResolveTarget(Actions::Call& call, std::string_view target, Node& from) const {
  const auto colon = target.find(':');
  const ComponentType* type = ComponentTypes::Find(colon == target.npos ? target : target.substr(colon + 1));
  if (colon != target.npos) {
    if (type != nullptr) call.target = ComponentOf(ResolveNode(target.substr(0, colon), from), *type);
    if (!call.target) RejectField(target, "a node with that component");
  } else if (type == nullptr || (by_name_.contains(target) && Schema::ActionOf(from, call.action))) {
    call.target = PerformerOf(ResolveNode(target, from), call.action);
  } else {
    std::vector<Node*> carriers;
    for (const auto& [component, element] : components_) {
      if (&component->Type() == type) carriers.push_back(&component->GetNode());
    }
    const Node* carrier = Nearest(std::move(carriers), from, target);
    call.target = carrier != nullptr ? ComponentOf(*carrier, *type) : nullptr;
    // With no carrier in this file, the call keeps the type in place of a target.
    call.targetType = carrier != nullptr ? nullptr : type;
  }
}

}  // namespace nestwell
