#pragma once

#include <optional>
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

/// A burst with a ray along each line of a blast. The ray is the child "Effector", which points right. Each
/// ray stops at the board's frame.
class LineExplosionEffect final : public ParticleEffect {
 public:
  void SetSides(const std::vector<Side>& sides);
  void Initialize() override;

 private:
  struct Ray {
    Ref<Node> head;
    Side side;
    /// How far from the blast the board's last cell on that line ends, once known.
    std::optional<float> reach;
  };

  void OnLateUpdate() override;

  Ref<IEffect> effector;
  std::vector<Ray> rays_;
};

}  // namespace nestwell
