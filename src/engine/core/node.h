#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace nestwell {

enum class Include { ActiveOnly, Inactive };

/// A named rectangle in a scene's tree, carrying components. A node owns its children and components; all
/// others hold a `Ref`. Later siblings are drawn over earlier ones.
class Node final : public Object {
 public:
  std::string name;
  /// Which cameras see it; empty takes the parent's, and is "Default" at the top.
  std::string layer;

  /// From the anchors to the pivot, in the parent's units.
  Vec2 anchoredPosition{};
  /// Added to the distance between the anchors: the size itself when they coincide.
  Vec2 sizeDelta{};
  /// Points in the parent's rectangle, from (0, 0) at its bottom left to (1, 1).
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point of its own rectangle that it stands, turns and scales about.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;
  /// Degrees about the vertical axis, as a card is turned over.
  float turn = 0;

  /// A new, active node; without a parent, at the top of the main scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  /// Copies this node and all below it, with their described fields, and points the copy's inner references
  /// at the copy. Its `OnCreate` and `OnEnable` have run on return. It keeps this node's local placement.
  Ref<Node> Instantiate(Ref<Node> parent = {});

  /// Takes effect at the end of the frame. What has not started by now never will.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const;
  /// Lets the node outlast scene changes.
  void Persist();

  void SetActive(bool active);
  /// The node's own switch.
  bool IsActive() const { return active_; }
  /// Active, and so is every ancestor.
  bool IsActiveInScene() const { return active_in_scene_; }

  // The tree

  /// None at the top of a scene.
  Ref<Node> Parent() const;
  /// Keeps the world position, rotation and scale, unless told to keep the local ones.
  void SetParent(Ref<Node> parent, bool keep_world_placement = true);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// None when out of range.
  Ref<Node> Child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  /// The shallowest descendant of that name, active or not; "A/B" is a B below an A.
  Ref<Node> Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  /// "Scene/Parent/Name", for messages.
  std::string Path() const;
  const std::string& SceneName() const;

  /// Visits this node and all below it, parents first. The visitor must not change the tree.
  void Walk(Include include, const std::function<void(Node&)>& visit);
  std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children_; }

  // Components

  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(kComponentType<T>));
  }
  Component& Add(const ComponentType& type);
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  template <class T>
  Ref<T> Get() const {
    return Component::FirstOf<T>(components_);
  }

  /// On this node or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
      if (auto found = node->Get<T>()) return found;
    }
    return {};
  }

  /// On this node and below it, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> all;
    Walk(include, [&all](Node& node) {
      for (const auto& component : node.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->GetLifetime());
      }
    });
    return all;
  }

  template <class T>
  Ref<T> GetInChildren(Include include = Include::ActiveOnly) {
    const auto all = GetAllInChildren<T>(include);
    return all.empty() ? Ref<T>() : all.front();
  }

  // Placement

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// In its own units, about the pivot.
  Rect LocalRect() const;
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
  /// From the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
  void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
  /// In the world.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  Vec2 WorldScale() const;
  float WorldRotation() const;
  Transform ToParent() const;
  Transform ToWorld() const;

  void Describe(Schema& schema) override;

 private:
  friend class SceneBuilder;
  friend class World;

  Vec2 AnchorPoint() const;
  Node& SceneRoot();
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component& Attach(const ComponentType& type, bool enabled);
  std::unique_ptr<Node> CopyTree(std::vector<std::pair<Object*, Object*>>& copies);
  /// For a subtree that has just joined a scene.
  void Awaken();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);

  Node* parent_ = nullptr;  // null only for the root that stands for a scene
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool active_in_scene_ = false;
  bool doomed_ = false;
};

/// Copies a component's node and returns the copy's component.
template <class T>
  requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, Ref<Node> parent = {}) {
  return original->GetNode().Instantiate(parent)->template Get<T>();
}

}  // namespace nestwell
