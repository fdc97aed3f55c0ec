#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

/// One snowflake, which is hidden at its start point whenever it is not falling.
class SnowParticleTween : public Component {
 public:
  Vec2 startPosition{};
  Vec2 endPosition{};
  float tweenTime = 0.5f;

  void OnInit(Vec2 start, Vec2 end, float travel_time);
  void StartTween() { StartTweenWithDelay(0); }
  void StartTweenWithDelay(float seconds);
  void EndTween();

 private:
  void OnDisable() override;
};

/// Sends its flakes straight down in turn, from random places across its width. One that is still falling
/// when its turn comes again starts anew.
class SnowParticleHandler : public Component {
 public:
  // Markers, of which only the height counts.
  Ref<Node> startPosition;
  Ref<Node> endPosiiton;
  // In seconds, lowest and highest.
  Vec2 spawnTimeRange{0.5f, 0.8f};
  Vec2 speedInTime{5, 8};
  std::vector<Ref<SnowParticleTween>> particles;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  /// A marker in the same place that is the handler's own child, and so in the flakes' units.
  Ref<Node> Adopt(Ref<Node> marker, std::string name);
  void DrawTimes();
  void Prepare(SnowParticleTween& flake, float x) const;

  std::size_t particleNumber = 0;
  float timerCheck = 0;
  float canvasWidth = 0;
  float particleSpawnTime = 0;
  float timeToTravel = 0;
};

}  // namespace nestwell
