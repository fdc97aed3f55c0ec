/*
 * Starts the particle systems under a node together and works out when the last of them ends,
 * which is what IsComplete compares the clock with. The line variant aims one ray per side,
 * copying the first for the others.
 */
#include "content/effects/particle_effect.h"

#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {

void ParticleEffect::Launch() {
  if (sound) sound->Play("Destroying");
  const auto seed = static_cast<int>(Random::Cosmetic().Next());
  float longest = 0;
  for (const auto& ps : GetNode().GetAllInChildren<Particles>()) {
    // A system already running keeps its own seed but still counts towards the end time.
    if (!ps->IsPlaying()) {
      ps->seed = seed;
      ps->Play();
    }
    // A delay of 0.5, a duration of 1 and a life.y of 2 keep the effect alive for 3.5 seconds.
    longest = std::max(longest, ps->delay + ps->duration + ps->life.y);
  }
  deathTime = Time::Now() + longest;
}

bool ParticleEffect::IsComplete() const { return Time::Now() >= deathTime; }

void LineExplosionEffect::Initialize() {
  if (const Ref<Node> ray = GetNode().Find("Effector")) effector = ray->Get<IEffect>();
  ParticleEffect::Initialize();
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides) {
  if (!effector) return;
  Node& first = effector->GetNode();
  for (const Side side : sides) {
    // For Left and Right, the original ray turns left and one copy turns right.
    Node& ray = side == sides.front() ? first : *first.Instantiate(first.Parent());
    ray.rotation = Utils::ToAngle(side);
    ray.SetActive(true);
  }
}

}  // namespace nestwell
