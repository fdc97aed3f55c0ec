#include "match3/content/effects/particle_effect.h"

#include "engine/animation/particles.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "match3/board/slot.h"
#include "match3/presentation/content_sound.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// The part of a ray's head that reaches ahead of its centre, in world units.
constexpr float kHeadAhead = 0.25f;

/// From the centre of a cell to the far edge of the last cell of the board in that direction.
float ReachTowards(int2 from, Side side) {
  const area& board = SessionInfo::current->activeArea;
  int last = 0;
  for (int distance = 1; board.IsItInclude(from + Utils::ToInt2(side) * distance); ++distance) {
    if (Slot::allActive.Get(from + Utils::ToInt2(side) * distance)) last = distance;
  }
  const float cells = static_cast<float>(last) + 0.5f;
  return std::max(0.0f, cells * Length(Vec2(Utils::ToInt2(side))) * Project::main->slot_offset - kHeadAhead);
}

}  // namespace

void ParticleEffect::Launch() {
  if (sound) sound->Play("Destroying");
  const auto seed = static_cast<int>(Random::Cosmetic().Next());
  float longest = 0;
  for (const auto& ps : GetNode().GetAllInChildren<Particles>()) {
    if (!ps->IsPlaying()) {
      ps->seed = seed;
      ps->Play();
    }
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
    Node& ray = side == sides.front() ? first : *first.Instantiate(first.Parent());
    ray.rotation = Utils::ToAngle(side);
    ray.SetActive(true);
    rays_.push_back({.head = ray.Find("Head"), .side = side});
  }
}

// After the clip has moved the heads on: one that has reached the frame waits there while it fades.
void LineExplosionEffect::OnLateUpdate() {
  const Vec2 origin = GetNode().Position();
  const Ref<Slot> cell = Slot::At(origin);
  for (Ray& ray : rays_) {
    if (!ray.head || !cell) continue;
    if (!ray.reach) ray.reach = ReachTowards(cell->position, ray.side);
    const Vec2 out = ray.head->Position() - origin;
    if (Length(out) > *ray.reach) ray.head->SetPosition(origin + Normalized(out) * *ray.reach);
  }
}

}  // namespace nestwell
