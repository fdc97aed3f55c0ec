/*
 * Fits an outermost canvas to the screen or to its camera's view, and passes its camera and
 * sorting down the tree.
 */
#include "engine/view/canvas.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"

namespace nestwell {

void Canvas::Fit() {
  if (nested_) return;
  Node& node = GetNode();
  node.SetSize(Screen::CanvasSize());
  // With size 5 and a canvas 1080 units high, a unit becomes 10 / 1080 of a world unit, so the
  // canvas just fills the camera's height.
  node.scale = Vec2(camera ? 2 * camera->size / Screen::CanvasSize().y : 1);
  node.SetPosition(camera ? camera->GetNode().Position() : Vec2{});
}

void Canvas::Modify(ViewState& state) const {
  state.visible &= IsEnabled();
  if (!nested_ || order != 0) SortingGroup::Modify(state);
  if (nested_) return;
  state.camera = camera.Get();
  state.overlay = !camera;
}

void Canvas::Describe(Schema& schema) {
  SortingGroup::Describe(schema);
  schema.Field("camera", camera);
}

void Canvas::OnAttach() {
  const auto parent = GetNode().Parent();
  nested_ = parent && parent->GetInParents<Canvas>();
  Fit();
}

}  // namespace nestwell
