#pragma once

#include "base/loaders/scene_loader.h"

namespace nestwell {

/// The loader whose two curtains slide in from the sides and overlap in the middle.
class UILoadingHandler1 : public SceneLoader {
 public:
  Ref<Node> curtain1RectTransfrom;
  Ref<Node> curtain2RectTransfrom;
  /// Its y is the curtains' height on the canvas.
  Vec2 someVector{};
  float tweenTime = 0.3f;
  /// How far each curtain travels past the centre line.
  float centerPositonX = 50;

  void Describe(Schema& schema) override;

 private:
  Task Cover() override;
  Task OnExitAnimation() override;
  void Rest() override;

  /// Where the left curtain is just out of sight.
  float OpenX() const;
};

}  // namespace nestwell
