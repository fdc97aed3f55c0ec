/*
 * Holds the scene roots and the queues that carry a component through its life. `QueueStart` puts
 * it in `starting`; `RunStarts` moves it on to both update lists, which `RunEach` calls and thins
 * out. `Doom` only records what is to go, and `DestroyDoomed` frees it later, so objects doomed in
 * a callback stay valid until then. The queues hold `Ref`s, not owners; the scene roots own the
 * tree.
 */
#include "engine/core/world.h"

namespace nestwell {
namespace {

std::vector<Ref<Component>> starting;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> updating_late;
std::vector<Ref<Component>> doomed_components;
std::vector<Ref<Node>> doomed_nodes;

// Never destroyed: components end through `World::Clear`, while the services they use still stand.
auto& scenes = *new std::vector<std::unique_ptr<Node>>;

}  // namespace

Ref<Node> World::FindNode(std::string_view name) {
  Ref<Node> found;
  WalkActive([&](Node& node) {
    // The walk can't be cut short, so the first match is kept by testing `found`. Scene roots have
    // no parent and are passed over.
    if (!found && node.parent_ != nullptr && node.name == name) found = node;
  });
  return found;
}

void World::WalkActive(const std::function<void(Node&)>& visit) {
  for (const auto& scene : SceneRoots()) scene->Walk(Include::ActiveOnly, visit);
}

const std::vector<std::unique_ptr<Node>>& World::SceneRoots() {
  // Made on first use, which keeps the persistent root at index 0 for the functions below.
  if (scenes.empty()) {
    Node& persistent = *scenes.emplace_back(std::make_unique<Node>());
    persistent.name = "Persistent";
    persistent.RefreshActivity();
  }
  return scenes;
}

Node& World::PersistentScene() { return *SceneRoots().front(); }

Node& World::MainScene() { return SceneRoots().size() > 1 ? *scenes[1] : PersistentScene(); }

void World::AddScene(std::unique_ptr<Node> root) {
  // Makes sure the persistent root exists first; otherwise the new scene would take its place at
  // the front.
  PersistentScene();
  scenes.emplace_back(std::move(root))->Awaken();
}

void World::QueueStart(Component& component) { starting.emplace_back(component); }

void World::RunStarts() {
  // Goes by index because `OnStart` may queue more components and make the vector reallocate;
  // those are started in this same pass. `started_` is set before the callback, so a component
  // queued twice starts once.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (component == nullptr || !component->live_ || component->started_ || component->IsDoomed()) continue;
    component->started_ = true;
    updating.emplace_back(component);
    updating_late.emplace_back(component);
    component->Guard("OnStart", [component] { component->OnStart(); });
  }
  starting.clear();
}

void World::RunEach(std::vector<Ref<Component>>& list, std::string_view during, void (Component::*callback)(),
                    bool Component::* stays) {
  // Packs the entries that stay towards the front, in order: of A, B, C where B leaves, C moves to
  // index 1 and the list shrinks to 2. The flag is read after the callback, which may therefore
  // change it. A component that is not live is not called but can keep its place.
  std::size_t kept = 0;
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component == nullptr) continue;
    if (component->live_) component->Guard(during, [&] { (component->*callback)(); });
    if (component->*stays) list[kept++] = entry;
  }
  list.resize(kept);
}

void World::RunUpdates() { RunEach(updating, "OnUpdate", &Component::OnUpdate, &Component::updates_); }

std::optional<double> World::SecondsToChange() {
  std::optional<double> soonest;
  // Both lists are asked, since a component may have left one and stayed in the other.
  for (const auto* list : {&updating, &updating_late}) {
    for (const Ref<Component>& entry : *list) {
      const Component* component = entry.Get();
      const auto seconds = component && component->live_ ? component->SecondsToChange() : std::nullopt;
      if (seconds && (!soonest || *seconds < *soonest)) soonest = seconds;
    }
  }
  return soonest;
}

void World::RunLateUpdates() {
  RunEach(updating_late, "OnLateUpdate", &Component::OnLateUpdate, &Component::updates_late_);
}

void World::NotifyStarted(std::string_view during, const std::function<void(Component&)>& callback) {
  auto listeners = FindAll<Component>();
  std::erase_if(listeners, [](const auto& each) { return !each->live_ || !each->started_; });
  for (const auto& listener : listeners) {
    // Asked again because an earlier listener's callback may have ended this one's live state.
    if (listener->live_) listener->Guard(during, [&] { callback(*listener); });
  }
}

void World::NotifyBack() {
  NotifyStarted("OnBack", [](Component& component) { component.OnBack(); });
}

void World::NotifyFocus(bool focused) {
  NotifyStarted("OnFocus", [focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyPause(bool paused) {
  NotifyStarted("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyQuit() {
  NotifyStarted("OnQuit", [](Component& component) { component.OnQuit(); });
}

void World::Doom(Component& component) { doomed_components.emplace_back(component); }

void World::Doom(Node& node) { doomed_nodes.emplace_back(node); }

// All farewell callbacks run before anything is freed, so they may still use one another's objects; and they
// may doom more.
void World::DestroyDoomed() {
  if (doomed_components.empty() && doomed_nodes.empty()) return;
  std::vector<Ref<Component>> torn_down;
  do {
    // Rebuilt from the full lists on each round, so whatever a `TearDown` dooms is found on the
    // next. The loop ends when a round finds nothing that is not yet torn down.
    torn_down = doomed_components;
    for (const auto& node : doomed_nodes) {
      const auto inside = node->GetAllInChildren<Component>(Include::Inactive);
      torn_down.insert(torn_down.end(), inside.begin(), inside.end());
    }
    std::erase_if(torn_down, [](const auto& component) { return component->torn_down_; });
    for (const auto& component : torn_down) component->TearDown();
  } while (!torn_down.empty());

  // Components go before nodes, because erasing one reaches through its `node_`.
  for (const auto& component : std::exchange(doomed_components, {})) Erase(*component);
  for (const auto& node : std::exchange(doomed_nodes, {})) {
    // The `Ref` is empty when the node has already gone along with a doomed ancestor.
    if (node) Erase(*node);
  }
}

void World::Erase(Component& component) {
  std::erase_if(component.node_->components_, [&](const auto& each) { return each.get() == &component; });
}

void World::Erase(Node& node) {
  if (node.parent_ != nullptr) {
    node.Detach();
  } else {
    std::erase_if(scenes, [&](const auto& scene) { return scene.get() == &node; });
  }
}

void World::Clear() {
  for (const auto& scene : scenes) scene->Destroy();
  DestroyDoomed();
}

}  // namespace nestwell
