#pragma once

#include <vector>

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace nestwell {

/// One burst of reward icons, from a fixed pool: they pop up together and fly one by one to the end marker.
/// Its node is active only while it runs.
class UIParticle : public Component {
 public:
  /// The last one is never used.
  std::vector<Ref<Node>> particles;
  Ref<Node> endPositionRectTransform;
  float startScale = 1;
  float endScale = 1;
  /// Seconds between two icons' flights.
  float delayValue = 0.1f;
  Event<> callbackEvents;
  /// What holds the counter that the icons fill. While a screen has it hidden, they wait, popped up, for its
  /// return, so that they never fly into an empty corner.
  Ref<Node> landing;

  /// Starts the burst after `start_delay`, afresh if it is running.
  void OnInitialise(int icons, float start_delay);
  void SetEndPositionParent(Vec2 position);

  void Describe(Schema& schema) override;

 private:
  Task ParticleEnumerator(float start_delay);
  void OnEnterAnimation();
  void ResetObject();
  void GatherIcons();

  int particleLength = 0;
};

}  // namespace nestwell
