#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

class Slider;

/// The overlay of the scene "Loading". It outlasts scene changes, until a level or a room dismisses it.
class Loading : public Component {
 public:
  static inline Ref<Loading> instance;

  Ref<Slider> loadingSlider;

  /// Moves the bar on by a fixed step, whatever the progress. Does nothing without an overlay.
  static void UpdateLoading(float progress);

  /// Brings up the overlay, and a frame later loads the scene behind it.
  static Task LoadBehind(std::string scene_name);

  /// Destroys the overlay, if there is one.
  static void Dismiss();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
};

}  // namespace nestwell
