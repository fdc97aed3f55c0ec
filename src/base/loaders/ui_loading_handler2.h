#pragma once

#include "base/loaders/scene_loader.h"

namespace nestwell {

class Slider;

/// The loader with a progress bar. The bar is for show: it rests part of the way for as long as the load
/// takes.
class UILoadingHandler2 : public SceneLoader {
 public:
  Ref<Slider> loadingSlider;
  /// How long the first fill takes, and the last.
  float tweenTime1 = 0.35f;
  float tweenTime2 = 0.4f;

  void Describe(Schema& schema) override;

 private:
  Task Cover() override;
  Task OnExitAnimation() override;
  void Rest() override;
};

}  // namespace nestwell
