/*
 * Drops a fixed set of snowflakes one after another. At the start the handler replaces its
 * markers, draws random times and parks the flakes; later, whenever its timer reaches the drawn
 * interval, it places the next flake, starts it and draws new times.
 */
#include "shell/effects/snow.h"

#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {

void SnowParticleTween::OnInit(Vec2 start, Vec2 end, float travel_time) {
  startPosition = start;
  endPosition = end;
  tweenTime = travel_time;
  EndTween();
}

void SnowParticleTween::StartTweenWithDelay(float seconds) {
  // Hides the flake and returns it to the start, so that a fall cut short does not continue from
  // halfway.
  EndTween();
  SetActive(true);
  Tween::AnchoredMove(GetNode(), endPosition, tweenTime)
      .Ease(Easing::Linear)
      .Delay(seconds)
      .OnComplete([this] { EndTween(); });
}

void SnowParticleTween::EndTween() {
  SetActive(false);
  GetNode().anchoredPosition = startPosition;
}

// Stops the movement with the flake, so that no tween goes on moving a hidden node.
void SnowParticleTween::OnDisable() { Tween::Kill(GetNode()); }

void SnowParticleHandler::OnStart() {
  canvasWidth = GetNode().Size().x;
  startPosition = Adopt(startPosition, "startPosition");
  endPosiiton = Adopt(endPosiiton, "endposition");
  // The times come before `Prepare`, which hands `timeToTravel` to each flake.
  DrawTimes();
  for (const auto& flake : particles) Prepare(*flake, startPosition->anchoredPosition.x);
}

Ref<Node> SnowParticleHandler::Adopt(Ref<Node> marker, std::string name) {
  const auto own = Node::Create(std::move(name), marker);
  own->SetParent(GetNode());
  // The old marker goes, so callers must keep the returned node in its place.
  marker->Destroy();
  return own;
}

void SnowParticleHandler::OnUpdate() {
  timerCheck += Time::Delta();
  if (timerCheck < particleSpawnTime || particles.empty()) return;
  SnowParticleTween& flake = *particles[particleNumber];
  // A width of 1000 gives places from -500 to 500.
  Prepare(flake, Random::Cosmetic().Range(-canvasWidth / 2, canvasWidth / 2));
  flake.StartTween();
  timerCheck = 0;
  // Wraps around: three flakes go 0, 1, 2, 0. With the default ranges, 16 flakes suffice for the
  // longest fall at the shortest interval, as 16 × 0.5 = 8 seconds.
  particleNumber = (particleNumber + 1) % particles.size();
  DrawTimes();
}

void SnowParticleHandler::DrawTimes() {
  particleSpawnTime = Random::Cosmetic().Range(spawnTimeRange.x, spawnTimeRange.y);
  timeToTravel = Random::Cosmetic().Range(speedInTime.x, speedInTime.y);
}

void SnowParticleHandler::Prepare(SnowParticleTween& flake, float x) const {
  flake.OnInit({x, startPosition->anchoredPosition.y}, {x, endPosiiton->anchoredPosition.y}, timeToTravel);
}

void SnowParticleHandler::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("startPosition", startPosition);
  schema.Field("endPosiiton", endPosiiton);
  schema.Field("spawnTimeRange", spawnTimeRange);
  schema.Field("speedInTime", speedInTime);
  schema.Field("particles", particles);
}

}  // namespace nestwell
