/*
 * Keeps the enabled cameras in a list from low to high depth, from which the lookups take the
 * first that fits, and maps the world to screen pixels.
 */
#include "engine/view/camera.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/screen.h"

namespace nestwell {
namespace {

/// Lowest first.
std::vector<Camera*> live_cameras;

}  // namespace

Ref<Camera> Camera::Main() { return live_cameras.empty() ? nullptr : live_cameras.front(); }

Ref<Camera> Camera::Seeing(std::string_view layer) {
  for (Camera* camera : live_cameras) {
    if (std::find(camera->layers.begin(), camera->layers.end(), layer) != camera->layers.end()) return camera;
  }
  return {};
}

Transform Camera::WorldToScreen() const {
  // With size 5 on a picture 720 high, a world unit is 720 / 10 = 72 pixels.
  const float pixels = Screen::Size().y / (2 * size);
  return {{pixels, 0}, {0, pixels}, Screen::Size() * 0.5f - GetNode().Position() * pixels};
}

void Camera::Describe(Schema& schema) {
  schema.Field("size", size);
  schema.Field("depth", depth);
  schema.Field("background", background);
  schema.Field("layers", layers);
}

void Camera::OnEnable() {
  // Cameras of equal depth stay in the order they were enabled. The list is ordered only here, on
  // insertion.
  const auto higher = [this](const Camera* other) { return other->depth > depth; };
  live_cameras.insert(std::find_if(live_cameras.begin(), live_cameras.end(), higher), this);
}

void Camera::OnDisable() { std::erase(live_cameras, this); }

}  // namespace nestwell
