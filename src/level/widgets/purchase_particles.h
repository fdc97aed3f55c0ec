#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class UITweenScaleOut;

/// One picture of a bought booster, which flies to the booster bar and bumps its button there.
class ParticleTween : public Component {
 public:
  Vec2 startPosition{};
  Vec2 endPosition{};
  Ref<UITweenScaleOut> targetButton;
  /// Of its button among the bar's.
  int targetIndex = 0;

  /// Both points are in its parent's units.
  void OnInit(Vec2 start, Vec2 end);
  void StartTween() { StartTweenWithDelay(0); }
  void StartTweenWithDelay(float delay);
  void EndTween();

  void Describe(Schema& schema) override;

 private:
  void Rewind();
};

/// The particles of one booster, which take turns so that quick purchases each get their own.
class WordBuyParticle : public Component {
 public:
  Ref<Node> startPosition;
  Ref<Node> endPosiiton;
  std::vector<Ref<ParticleTween>> particles;
  int particleCount = 0;
  /// Of the last one sent.
  int particleNumber = 0;

  void SendParticleToEnd(float delay = 0);

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

}  // namespace nestwell
