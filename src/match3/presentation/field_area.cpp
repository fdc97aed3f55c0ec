/*
 * Publishes the measurements of the board's rectangle for the camera, and has the camera refit
 * when the area is enabled.
 */
#include "match3/presentation/field_area.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "match3/presentation/game_camera.h"

namespace nestwell {

Ref<FieldArea> FieldArea::main() {
  // Searches the world only while no area has registered itself.
  if (!main_) main_ = World::Find<FieldArea>();
  return main_;
}

void FieldArea::OnCreate() {
  if (const auto placeholder = Get<Image>()) placeholder->SetEnabled(false);
}

void FieldArea::OnEnable() {
  // Set before the camera is called, because it reaches the area through `main()`.
  main_ = this;
  UpdateParameters();
  if (GameCamera::main) GameCamera::main->OnScreenResize();
}

void FieldArea::UpdateParameters() const {
  position = GetNode().anchoredPosition;
  size = GetNode().Size();
  screen_size = GetNode().Parent()->Size();
}

}  // namespace nestwell
