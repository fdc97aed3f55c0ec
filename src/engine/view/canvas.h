#pragma once

#include "engine/view/group.h"

namespace nestwell {

/// Makes its node a rectangle that covers the screen, in canvas units.
///
/// Without a camera it is an overlay: drawn over all that cameras show, and its world is the canvas itself,
/// with the origin at the screen's centre. With one it rides in front of that camera, so its nodes have world
/// positions comparable with the sprites', and it is sorted among them.
///
/// Disabled, it draws nothing and takes no hits while its components run on. Inside another canvas it keeps
/// its node's placement, and a place of its own in the drawing order only when it is given an `order`.
class Canvas : public SortingGroup {
 public:
  Ref<Camera> camera;

  /// Places the node at once, rather than late in the frame.
  void Fit();

  void Modify(ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;
  void OnLateUpdate() override { Fit(); }

  bool nested_ = false;
};

}  // namespace nestwell
