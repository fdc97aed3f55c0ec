/*
 * Walks the scene trees to find what to draw, what the pointer hits and which component is in
 * front. A walk carries a view state down from node to node, gathers the wanted components with a
 * copy of it, and sorts them back to front. Drawing takes that list forwards and hit testing takes
 * it backwards, so what is drawn last is hit first.
 */
#include "engine/view/view.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "engine/view/drawable.h"
#include "engine/view/screen.h"

namespace nestwell::View {
namespace {

enum class Purpose { Drawing, Hitting, Ranking };

/// What a walk over the scenes gathers; for ranking, the components to rank, shown or not.
struct Walk {
  Purpose purpose;
  std::span<const Component* const> ranked;
};

/// A component with all that its node inherits.
struct Item {
  const Component* component;
  Transform toWorld;
  ViewState state;

  auto Rank() const {
    // An overlay takes the greatest depth, so no camera's things rank above it, and its null
    // camera is not read.
    const int depth = state.overlay ? std::numeric_limits<int>::max() : state.camera->depth;
    return std::tuple(depth, state.sortingLayer, state.order);
  }
};

ViewState TopState() { return {.camera = Camera::Seeing("Default").Get()}; }

/// What the view makes of a component of some class.
struct Roles {
  bool drawn = false;
  bool modifies = false;
  bool hit = false;
};

/// Found by casting once for each component, and kept in it: casting every component on every frame cost
/// more than the rest of the walk over a board, and looking its class up in a table, a third of it.
Roles RolesOf(const Component& component) {
  // kKnown marks a component that has no role as already cast, since 0 means not yet looked at.
  enum : std::uint8_t { kKnown = 1, kDrawn = 2, kModifies = 4, kHit = 8 };
  std::uint8_t& roles = component.ViewRoles();
  if (roles == 0) {
    roles = kKnown | (dynamic_cast<const Drawable*>(&component) != nullptr ? kDrawn : 0) |
            (dynamic_cast<const ViewModifier*>(&component) != nullptr ? kModifies : 0) |
            (dynamic_cast<const HitArea*>(&component) != nullptr ? kHit : 0);
  }
  return {.drawn = (roles & kDrawn) != 0, .modifies = (roles & kModifies) != 0, .hit = (roles & kHit) != 0};
}

void Enter(const Node& node, ViewState& state) {
  // While drawing, children get a squash through their parent's transform, so the factor starts
  // again at each node rather than being applied twice.
  state.squash = 1;
  // Comes before the modifiers, so a canvas on this node has the last word on the camera.
  if (!node.layer.empty() && !state.overlay) state.camera = Camera::Seeing(node.layer).Get();
  for (const auto& component : node.Components()) {
    if (RolesOf(*component).modifies) static_cast<const ViewModifier&>(*component).Modify(state);
  }
}

ViewState StateOf(const Node& node) {
  // Goes up to the root first, so that modifiers apply from the top down, as they do in a walk.
  ViewState state = node.Parent() ? StateOf(*node.Parent()) : TopState();
  Enter(node, state);
  return state;
}

Transform ToScreen(const ViewState& state) {
  if (state.camera != nullptr && !state.overlay) return state.camera->WorldToScreen();
  return {{Screen::Scale(), 0}, {0, Screen::Scale()}, Screen::Size() * 0.5f};
}

Transform Squashed(const Node& node, float squash) {
  // Keeps the centre in place: squashed by 0.5 about x = 10, a point at 20 moves to 20 * 0.5 + 10
  // * 0.5 = 15.
  return {{squash, 0}, {0, squash}, node.LocalRect().Centre() * (1 - squash)};
}

bool IsWanted(const Walk& walk, const Component& component, const Roles& roles, const ViewState& state) {
  switch (walk.purpose) {
    case Purpose::Drawing: return roles.drawn && state.opacity > 0;
    // Opacity does not count here: a node faded to nothing still takes hits.
    case Purpose::Hitting: return state.takesHits && roles.hit;
    case Purpose::Ranking: return std::ranges::find(walk.ranked, &component) != walk.ranked.end();
  }
  return false;
}

void CollectComponents(const Node& node, const Transform& to_world, ViewState state, const Walk& walk,
                       std::vector<Item>& items) {
  // Nodes that no camera sees are neither drawn nor hit.
  if (!state.overlay && state.camera == nullptr && walk.purpose != Purpose::Ranking) return;
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    const Roles roles = RolesOf(*component);
    const auto* drawable = roles.drawn ? static_cast<const Drawable*>(component.get()) : nullptr;
    // Written to this node's copy of the state, so children do not inherit it, but later
    // components of the node do: a hit area listed after an image sorts with that image.
    if (drawable != nullptr && !state.grouped) {
      state.sortingLayer = drawable->sortingLayer;
      state.order = drawable->order;
    }
    if (IsWanted(walk, *component, roles, state)) items.push_back({component.get(), to_world, state});
  }
}

// A popup that is hidden or scaled to nothing for a moment, as it opens, keeps its rank.
void Collect(const Node& node, const Transform& outer, ViewState state, const Walk& walk,
             std::vector<Item>& items) {
  if (!node.IsActive()) return;
  Enter(node, state);
  Transform to_world = outer * node.ToParent();
  // A transform with a zero determinant has no inverse, which hit testing needs.
  const bool shown = state.visible && to_world.Determinant() != 0;
  if (!shown && walk.purpose != Purpose::Ranking) return;
  // For drawing alone, so a squashed widget is hit over its full size.
  if (walk.purpose == Purpose::Drawing && state.squash != 1)
    to_world = to_world * Squashed(node, state.squash);

  CollectComponents(node, to_world, state, walk, items);
  for (const auto& child : node.OwnedChildren()) Collect(*child, to_world, state, walk, items);
}

std::vector<Item> BackToFront(const Walk& walk) {
  std::vector<Item> items;
  for (const auto& scene : World::SceneRoots()) Collect(*scene, {}, TopState(), walk, items);
  // Must be stable: items of equal rank keep the order of the walk, in which a parent comes before
  // its children and a later sibling lies in front.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.Rank() < b.Rank(); });
  return items;
}

}  // namespace

void Draw(DrawList& list) {
  const auto camera = Camera::Main();
  list.Clear(camera ? camera->background : kBlack);
  for (const Item& item : BackToFront({Purpose::Drawing})) {
    const Transform to_screen = ToScreen(item.state);
    Placement placement{to_screen * item.toWorld, kWhite.WithAlpha(item.state.opacity)};
    // The clip is already in the world, so it takes the screen mapping alone, without the node's
    // transform.
    if (item.state.clip) placement.clip = to_screen.Bounds(*item.state.clip);
    const auto& drawable = static_cast<const Drawable&>(*item.component);
    drawable.Guard("Draw", [&] { drawable.Draw(list, placement, item.state); });
  }
}

Ref<Node> HitAt(Vec2 screen_point) { return HitsAt({&screen_point, 1}).front(); }

std::vector<Ref<Node>> HitsAt(std::span<const Vec2> screen_points) {
  // One walk serves all the points. Each gets an entry in the order given, left empty when nothing
  // is hit.
  const auto items = BackToFront({Purpose::Hitting});
  std::vector<Ref<Node>> hits;
  for (const Vec2 screen_point : screen_points) {
    Ref<Node>& hit = hits.emplace_back();
    for (auto item = items.rbegin(); item != items.rend() && !hit; ++item) {
      // To the world first, where the clip is tested, and from there to the node's own units.
      const Vec2 point = ToScreen(item->state).Inverse().Point(screen_point);
      if (item->state.clip && !item->state.clip->Contains(point)) continue;
      // HitArea does not derive from Component, so a static cast cannot get from one to the other.
      const auto& area = dynamic_cast<const HitArea&>(*item->component);
      if (area.IsHitAt(item->toWorld.Inverse().Point(point))) hit = item->component->GetNode();
    }
  }
  return hits;
}

Ref<Component> Frontmost(const std::vector<Ref<Component>>& components) {
  std::vector<const Component*> ranked;
  for (const auto& component : components) {
    if (component) ranked.push_back(component.Get());
  }
  if (ranked.empty()) return {};
  const auto items = BackToFront({Purpose::Ranking, ranked});
  // Disabled components and those under inactive nodes are not gathered, so this can be empty
  // though some were asked for.
  if (items.empty()) return {};
  return *std::ranges::find(components, items.back().component, &Ref<Component>::Get);
}

Transform WorldToScreen(const Node& node) { return ToScreen(StateOf(node)); }

Vec2 PositionAsSeenBy(const Node& node, const Node& observer) {
  // Goes by way of the screen. On a 1920 by 1080 picture, x = 1 under a camera of size 5 at the
  // origin is pixel 960 + 108, which an overlay observer sees at x = 108.
  return WorldToScreen(observer).Inverse().Point(WorldToScreen(node).Point(node.Position()));
}

bool IsVisible(const Node& node) {
  const ViewState state = StateOf(node);
  // Neither the clip nor the screen's edges are tested, so a node scrolled out of sight can still
  // count as visible.
  return node.IsActiveInScene() && state.visible && state.opacity > 0 && node.ToWorld().Determinant() != 0;
}

}  // namespace nestwell::View
