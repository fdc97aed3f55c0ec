#pragma once

#include "economy/rewards.h"
#include "engine/core/component.h"

namespace nestwell {

class UIParticle;

/// Flies reward icons to their counters, one burst for each kind. Bursts are decoration and change no count.
class UIParticleHandler : public Component {
 public:
  Ref<UIParticle> memoryParticleElement;
  Ref<UIParticle> gemParticleElement;
  Ref<UIParticle> tornadoParticleElement;
  Ref<UIParticle> gloveParticleElement;
  Ref<UIParticle> fireworkParticleElement;
  Ref<UIParticle> heartParticleElement;
  Ref<UIParticle> infiniteHeartParticleElement;
  Ref<UIParticle> simpleBombParticleElement;
  Ref<UIParticle> crossBombParticleElement;
  Ref<UIParticle> fireworkBombParticleElement;
  Ref<UIParticle> starParticleElement;
  Ref<UIParticle> simpleBombTimerParticleElement;
  Ref<UIParticle> crossBombTimerParticleElement;
  Ref<UIParticle> fireworkBombTimerParticleElement;
  Ref<UIParticle> furnitureCoinParticleElement;

  /// Coins do not fly before level 3; their counter is only refreshed.
  void ShowParticle(ERewardType type, int amount, float start_delay);
  /// Flies a few coins to that node.
  void EnableFurnitureParticle(Ref<Node> destination);

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  Ref<UIParticle> BurstFor(ERewardType type) const;
};

}  // namespace nestwell
