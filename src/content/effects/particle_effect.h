#pragma once

#include <vector>

#include "gamecore/maths/side.h"
#include "match3/board/effect.h"
#include "match3/presentation/cues.h"

namespace nestwell {

/// Plays every particle system on and below its node, and lasts until the longest has run out.
class ParticleEffect : public IEffect, public ISounded {
 public:
  bool IsComplete() const override;
  std::vector<std::string> GetSoundNames() const override { return {"Destroying"}; }

 protected:
  void Launch() override;

 private:
  double deathTime = 0;
};

/// A burst with a ray along each line of a blast. The ray is the child "Effector", which points right.
class LineExplosionEffect final : public ParticleEffect {
 public:
  void SetSides(const std::vector<Side>& sides);
  void Initialize() override;

 private:
  Ref<IEffect> effector;
};

}  // namespace nestwell
