#include "base/loaders/scene_loader.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"

namespace nestwell {
namespace {

/// Lets the new scene settle unseen.
constexpr double kHoldSeconds = 1;

}  // namespace

void SceneLoader::LoadScene(std::string scene_name) {
  if (loadingActive) return;
  loadingActive = true;
  sceneName = std::move(scene_name);
  SetActive(true);
  Rest();
  StartTask(LoadSceneEnumerator());
}

void SceneLoader::OnExitFunction() {
  Rest();
  SetActive(false);
  loadingActive = false;
}

Task SceneLoader::LoadSceneEnumerator() {
  co_await Cover();
  co_await Scenes::Load(sceneName);
  co_await RealSeconds(kHoldSeconds);  // a level may be left while it is paused
  co_await OnExitAnimation();
  OnExitFunction();
}

void SceneLoader::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("canvasRectTransfrom", canvasRectTransfrom);
  schema.Action("LoadScene", this, &SceneLoader::LoadScene);
}

}  // namespace nestwell
