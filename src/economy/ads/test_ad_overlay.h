#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Slider;
class Text;

/// Plays the desktop's test ads over the game. One finishes by itself unless it is skipped, by its button or
/// the back key, or made to fail, and meanwhile no tap or back key reaches what is below. The serving network
/// is named only to developers.
class TestAdOverlay : public Component {
 public:
  Ref<Node> overlay;
  Ref<Text> network;
  Ref<Node> rewardNote;
  Ref<Slider> progress;
  float seconds = 4;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  float elapsed_ = 0;
};

}  // namespace nestwell
