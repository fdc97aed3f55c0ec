/*
 * Queues scene loads and carries them out later, one after another. `Load` only adds an entry to
 * `pending` and returns a handle that shares its state; `RunLoads` builds the scenes that are
 * allowed, swaps them into the world and drops the finished entries. Questions about loaded scenes
 * go to the world's roots, so no separate list has to be kept in step.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/scene/element.h"
#include "engine/scene/scene_file.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace nestwell {
namespace {

std::vector<SceneLoad> pending;

std::optional<std::string> FileOf(std::string_view name) {
  for (std::string& file : Resources::List("scenes")) {
    // The first match wins when files in different folders have the same name.
    if (SceneFile::NameOf(file) == name) return std::move(file);
  }
  return std::nullopt;
}

std::unique_ptr<Node> BuildOrReport(const std::string& name) {
  const auto file = FileOf(name);
  if (!file) {
    Log::Warning("there is no scene \"{}\"", name);
    return nullptr;
  }
  try {
    return SceneFile::Build(*file);
  } catch (const MarkupError& mistake) {
    Log::Error("{}", mistake.what());
    return nullptr;
  }
}

std::vector<Node*> LoadedScenes() {
  std::vector<Node*> loaded;
  for (const auto& root : World::SceneRoots()) {
    // Scenes already marked for destruction do not count as loaded, which matters to `Unload` and
    // `MainName`.
    if (root.get() != &World::PersistentScene() && !root->IsDoomed()) loaded.push_back(root.get());
  }
  return loaded;
}

Node* FindLoaded(std::string_view name) {
  for (Node* scene : LoadedScenes()) {
    if (scene->name == name) return scene;
  }
  return nullptr;
}

}  // namespace

Wait SceneLoad::operator co_await() const {
  // The lambda holds its own share of the state, so the wait outlives the handle it was made from.
  return Until([state = state_] { return state->done; });
}

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
  const SceneLoad& load = pending.emplace_back();
  load.state_->name = std::move(name);
  load.state_->mode = mode;
  // Returned as a copy, since the entry in `pending` can move or be erased; both share one state.
  return load;
}

void Scenes::Unload(std::string_view name) {
  Node* scene = FindLoaded(name);
  // With two scenes loaded, unloading both in one frame removes only the first, as the doomed one
  // is no longer counted.
  if (scene != nullptr && LoadedScenes().size() > 1) scene->Destroy();
}

void Scenes::Reload(std::string name) {
  // Reloading the main scene also takes down the additive ones, because it is a single load. An
  // additive load destroys nothing, so there the old copy is unloaded first.
  const LoadMode mode = name == MainName() ? LoadMode::Single : LoadMode::Additive;
  if (mode == LoadMode::Additive) Unload(name);
  Load(std::move(name), mode);
}

bool Scenes::Exists(std::string_view name) { return FileOf(name).has_value(); }

bool Scenes::IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

bool Scenes::IsLoading() { return !pending.empty(); }

std::string Scenes::MainName() {
  const auto loaded = LoadedScenes();
  return loaded.empty() ? "" : loaded.front()->name;
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const std::string& file : Resources::List("scenes")) names.emplace_back(SceneFile::NameOf(file));
  return names;
}

Failure Scenes::Check(std::string_view name) {
  const auto file = FileOf(name);
  if (!file) return "there is no scene \"" + std::string(name) + "\"";
  try {
    Animator::CheckClips(*SceneFile::Build(*file));
    return std::nullopt;
  } catch (const MarkupError& mistake) {
    return mistake.what();
  }
}

// What the new scenes ask for waits until the next frame.
void Scenes::RunLoads() {
  // Works on a copy, because a callback may call `Load` and make `pending` reallocate. A held load
  // stays queued without holding up those after it.
  for (const SceneLoad& load : std::vector(pending)) {
    load.state_->progress = SceneLoad::kHeldProgress;
    if (load.state_->allowed) Run(*load.state_);
  }
  std::erase_if(pending, [](const SceneLoad& load) { return load.IsDone(); });
}

void Scenes::Run(SceneLoad::State& load) {
  // Built before anything is destroyed, so that a failure leaves the old scenes standing.
  auto scene = BuildOrReport(load.name);
  // Set before the callbacks, so they find this load done, although `IsLoading` stays true until
  // `RunLoads` erases the entry.
  load.done = true;
  load.failed = scene == nullptr;
  load.progress = 1;
  if (load.failed) return;

  if (load.mode == LoadMode::Single) {
    for (Node* old : LoadedScenes()) old->Destroy();
    World::DestroyDoomed();
  }
  // Taken before the move, and from the scene rather than the request, since the file may name it
  // otherwise.
  const std::string name = scene->name;
  World::AddScene(std::move(scene));
  onLoaded.Emit(name, load.mode);
  World::RunStarts();
}

}  // namespace nestwell
