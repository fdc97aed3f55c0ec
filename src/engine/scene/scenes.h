#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/failure.h"

namespace nestwell {

enum class LoadMode { Single, Additive };

/// A scene on its way. Await it, or ask it each frame; dropping it does not cancel the load.
class SceneLoad {
 public:
  /// Where a held load's progress stops.
  static constexpr float kHeldProgress = 0.9f;

  /// Also true when it has failed.
  bool IsDone() const { return state_->done; }
  /// The scene does not exist or is broken; the old ones still stand.
  bool HasFailed() const { return state_->failed; }
  float Progress() const { return state_->progress; }
  /// While not allowed, the scene waits unseen.
  void AllowActivation(bool allowed) const { state_->allowed = allowed; }

  Wait operator co_await() const;

 private:
  friend class Scenes;

  struct State {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowed = true;
    bool done = false;
    bool failed = false;
    float progress = 0;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Loads and unloads the scenes under `scenes/`, each known by its file's name alone: a name is looked up
/// among the files there are, and never becomes a path.
class Scenes {
 public:
  /// After the new scene's `OnCreate` and before its `OnStart`.
  static inline Signal<const std::string&, LoadMode> onLoaded;

  /// Takes effect at the start of the next frame, in the order asked. A single load first destroys all other
  /// scenes, but not the persistent nodes.
  static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
  /// At the end of the frame. The last scene stays until another replaces it.
  static void Unload(std::string_view name);

  /// Replaces a loaded scene with a fresh copy, which takes its place as the main scene or on top.
  static void Reload(std::string name);

  static bool Exists(std::string_view name);
  static bool IsLoaded(std::string_view name);
  static bool IsLoading();
  /// The scene that the additive ones lie on; empty before the first load.
  static std::string MainName();
  static std::vector<std::string> Names();

  /// Builds the scene and throws it away; no callback runs. Clips that do not fit it are logged.
  [[nodiscard]] static Failure Check(std::string_view name);

  static void RunLoads();

 private:
  static void Run(SceneLoad::State& load);
};

}  // namespace nestwell
