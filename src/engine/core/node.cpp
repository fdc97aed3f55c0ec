/*
 * Builds, copies, moves, searches and dooms the tree of nodes, and spreads activity through it.
 * `Adopt` and `Detach` hand over ownership without touching activity, so `RefreshActivity` has to
 * follow once a subtree has joined a new parent. `active_in_scene_` is a stored result, compared
 * with the wanted state to find which components must settle. A doomed node stays in the tree
 * until the world removes it, and its descendants learn of it by climbing their parents.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/schema.h"
#include "engine/core/world.h"

namespace nestwell {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? *parent : World::MainScene()).Adopt(std::make_unique<Node>());
  node.name = std::move(name);
  node.RefreshActivity();
  return node;
}

// The order matters. `CopyTree` must have paired all originals with their copies before
// `CopyFields` can redirect references between them, and the fields, `active_` among them, must be
// in place before `Awaken` runs callbacks.
Ref<Node> Node::Instantiate(Ref<Node> parent) {
  Copies copies;
  auto tree = CopyTree(copies);
  CopyFields(copies);
  Node& copy = (parent ? *parent : World::MainScene()).Adopt(std::move(tree));
  copy.Awaken();
  return copy;
}

std::unique_ptr<Node> Node::CopyTree(Copies& copies) {
  auto copy = std::make_unique<Node>();
  copies.emplace_back(this, copy.get());
  for (const auto& component : components_) {
    copies.emplace_back(component.get(), &copy->Attach(component->Type(), component->enabled_));
  }
  for (const auto& child : children_) {
    if (!child->doomed_) copy->Adopt(child->CopyTree(copies));
  }
  return copy;
}

void Node::Describe(Schema& schema) {
  schema.Field("name", name);
  schema.Field("layer", layer);
  schema.Field("active", active_);
  schema.Field("at", anchoredPosition);
  schema.Field("size", sizeDelta);
  schema.Field("anchorMin", anchorMin);
  schema.Field("anchorMax", anchorMax);
  schema.Field("pivot", pivot);
  schema.Field("scale", scale);
  schema.Field("rotation", rotation);
  schema.Field("turn", turn);
  schema.Action("SetActive", this, &Node::SetActive);
  schema.Action("Destroy", this, &Node::Destroy);
}

void Node::Destroy() {
  // The exchange makes a second call do nothing, so the world is told once per node.
  if (!std::exchange(doomed_, true)) World::Doom(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ != nullptr && parent_->IsDoomed()); }

void Node::Persist() {
  // Without this test, a node deep inside the persistent scene would be lifted to its top.
  if (&SceneRoot() != &World::PersistentScene()) SetParent(World::PersistentScene());
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

// Components are gathered before any callback, because `OnAttach` may change the tree and a `Walk`
// must not see that. Inactive nodes are included, and all are attached before the first one
// settles.
void Node::Awaken() {
  std::vector<Component*> all;
  Walk(Include::Inactive, [&all](Node& node) {
    for (const auto& component : node.components_) all.push_back(component.get());
  });
  for (Component* component : all) component->Guard("OnAttach", [component] { component->OnAttach(); });
  RefreshActivity();
}

// The whole subtree changes state before any callback runs, so each callback sees a settled tree.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const auto& component : affected) component->Settle();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool wanted = active_ && (parent_ == nullptr || parent_->active_in_scene_);
  // Where the state stays the same, nothing below can change either, so the spread stops.
  // Switching off the parent of a node that is already off leaves that node's subtree alone.
  if (std::exchange(active_in_scene_, wanted) == wanted) return;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) child->SpreadActivity(affected);
}

// Hides the scene's root: in "Scene/A/B", B gives A, but A gives none.
Ref<Node> Node::Parent() const {
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

// No parent means the top of the node's own scene. The world values are read before the move,
// since they depend on the old ancestors.
void Node::SetParent(Ref<Node> parent, bool keep_world_placement) {
  Node& next = parent ? *parent : SceneRoot();
  if (&next == parent_) return;
  if (next.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");

  const Vec2 world_position = Position();
  const Vec2 world_scale = WorldScale();
  const float world_rotation = WorldRotation();
  const Vec2 size = Size();
  next.Adopt(Detach());
  if (keep_world_placement) {
    const Vec2 outer = next.WorldScale();
    // An outer scale of zero cannot be divided by, so the local scale then stays as it was.
    // Otherwise a world scale of 2 under an outer scale of 4 becomes 0.5.
    if (outer.x != 0 && outer.y != 0) scale = world_scale / outer;
    rotation = world_rotation - next.WorldRotation();
    SetSize(size);
    SetPosition(world_position);
  }
  RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

// Searches breadth first. When the rest of a path is not found below one match, the search goes on
// to later nodes of the same name.
Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<const Node*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      queue.push_back(child.get());
      if (child->name != first) continue;
      if (slash == std::string_view::npos) return *child;
      if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return {};
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

// The index counts places among the other siblings, as the node is taken out first. With A, B, C,
// moving A to 1 gives B, A, C; moving it to 3 is clamped to 2 and gives B, C, A.
void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  auto self = Detach();
  parent_ = &parent;
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(parent_->ChildCount()); }

std::string Node::Path() const { return parent_ != nullptr ? parent_->Path() + '/' + name : name; }

const std::string& Node::SceneName() const { return parent_ != nullptr ? parent_->SceneName() : name; }

Node& Node::SceneRoot() { return parent_ != nullptr ? parent_->SceneRoot() : *this; }

// The starting node is visited even when it is inactive; `include` decides only about those below
// it.
void Node::Walk(Include include, const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& child : children_) {
    if (child->active_ || include == Include::Inactive) child->Walk(include, visit);
  }
}

// The component's constructor runs before `node_` is set, so work that needs the node belongs in
// `OnAttach`.
Component& Node::Attach(const ComponentType& type, bool enabled) {
  Component& component = *components_.emplace_back(type.make());
  component.node_ = this;
  component.type_ = &type;
  component.enabled_ = enabled;
  return component;
}

Component& Node::Add(const ComponentType& type) {
  Component& component = Attach(type, true);
  component.OnAttach();
  component.Settle();
  return component;
}

}  // namespace nestwell
