/*
 * Flies pictures of a bought booster to the booster bar. WordBuyParticle hands each request to the
 * next particle in its list, which moves to the end point, refreshes the boosters, bumps its
 * button and hides until its next turn. OnStart has to run before a request, since the particle
 * count is zero until then.
 */
#include "level/widgets/purchase_particles.h"

#include "engine/animation/tween.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "level/boosters/booster_panel.h"
#include "level/gui_script.h"
#include "rooms/widgets/ui_tweens.h"

namespace nestwell {
namespace {

constexpr float kFlightSeconds = 0.4f;

// Gives null if the bar, the child or its tween is missing. The index counts the bar's child
// nodes, so their order matters.
Ref<UITweenScaleOut> BarButton(int index) {
  const auto bar = World::Find<BoosterPanel>();
  const auto button = bar ? bar->GetNode().Child(index) : Ref<Node>();
  return button ? button->Get<UITweenScaleOut>() : Ref<UITweenScaleOut>();
}

}  // namespace

void ParticleTween::OnInit(Vec2 start, Vec2 end) {
  startPosition = start;
  endPosition = end;
  Rewind();
  SetActive(false);
}

void ParticleTween::Rewind() {
  // A flight still running has to end first, or it would go on moving the node away from the
  // start.
  Tween::Kill(GetNode());
  GetNode().SetLocalPosition(startPosition);
}

void ParticleTween::StartTweenWithDelay(float delay) {
  SetActive(true);
  Rewind();
  GetNode().scale = Vec2(1);
  Tween::LocalMove(GetNode(), endPosition, kFlightSeconds)
      .Ease(Easing::OutCubic)
      .Delay(delay)
      .OnComplete([this] { EndTween(); });
}

void ParticleTween::EndTween() {
  Rewind();
  // Looked up on the first landing, unless one was set, and kept for later ones.
  if (!targetButton) targetButton = BarButton(targetIndex);
  if (gui_script::ins) gui_script::ins->RefreshBoosters();
  if (targetButton) targetButton->OnInteraction();
  SetActive(false);
}

void ParticleTween::Describe(Schema& schema) {
  schema.Field("targetButton", targetButton);
  schema.Field("targetIndex", targetIndex);
}

void WordBuyParticle::OnStart() {
  particleCount = static_cast<int>(particles.size());
  for (const auto& particle : particles)
    particle->OnInit(startPosition->LocalPosition(), endPosiiton->LocalPosition());
}

void WordBuyParticle::SendParticleToEnd(float delay) {
  if (particleCount == 0) return;
  // Steps before it sends: of three particles, the first to fly is 1, then 2, then 0. A fourth
  // request takes 1 again, and restarts it if it is still in flight.
  particleNumber = (particleNumber + 1) % particleCount;
  particles[particleNumber]->StartTweenWithDelay(delay);
}

void WordBuyParticle::Describe(Schema& schema) {
  schema.Field("startPosition", startPosition);
  schema.Field("endPosiiton", endPosiiton);
  schema.Field("particles", particles);
}

}  // namespace nestwell
