/*
 * Loads a scene while an overlay from another scene shows a moving bar.
 */
#include "base/loading.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"

namespace nestwell {
namespace {

constexpr float kStep = 0.05f;

}  // namespace

void Loading::UpdateLoading(float /*progress*/) {
  if (instance) instance->loadingSlider->SetValue(instance->loadingSlider->Value() + kStep);
}

Task Loading::LoadBehind(std::string scene_name) {
  Scenes::Load("Loading", LoadMode::Additive);
  // The overlay's scene gets a frame to come up before the real load begins.
  co_await NextFrame();
  const SceneLoad load = Scenes::Load(std::move(scene_name));
  // Holds the new scene back until its progress reaches kHeldProgress; the loop then lets it
  // activate, without which the load would not finish.
  load.AllowActivation(false);
  while (!load.IsDone()) {
    UpdateLoading(load.Progress());
    load.AllowActivation(load.Progress() >= SceneLoad::kHeldProgress);
    co_await NextFrame();
  }
  // After a success the overlay stays up for the new scene to dismiss; after a failure nobody else
  // would.
  if (load.HasFailed()) Dismiss();
}

void Loading::Dismiss() {
  if (instance) instance->GetNode().Destroy();
  // Cleared so that later calls to UpdateLoading or Dismiss do nothing.
  instance = nullptr;
}

void Loading::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("loadingSlider", loadingSlider);
}

}  // namespace nestwell
