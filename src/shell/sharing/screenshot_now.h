#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Saves the whole screen to one file in the data folder, which each capture replaces.
class ScreenshotNow : public Component {
 public:
  static inline Ref<ScreenshotNow> inst;

  /// Captures this frame, once it has been drawn.
  void CallTakeScreenShot_func() { StartTask(Capture()); }
  /// None when there has been no capture.
  static Sprite RetriveImage_func();

 private:
  void OnCreate() override { ClaimInstance(inst); }
  void OnUpdate() override;

  static Task Capture();
};

}  // namespace nestwell
