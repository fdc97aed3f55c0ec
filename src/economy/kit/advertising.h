#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/kit/ad_integration.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "gamecore/timing.h"

namespace nestwell {

/// The match-3 kit's own ads, apart from `AdsManager`: a regular one on pages tagged "ADS", and rewarded ones
/// for the spin wheel and the kit's store. With no `parameters` it never shows any.
class Advertising : public MonoBehaviourAssistant<Advertising> {
 public:
  static inline std::vector<std::shared_ptr<IAdIntegration>> integrations;

  /// Minutes between regular ads.
  int adDelay = 3;
  /// Regular ads wait until this level has a score.
  int adFreeLevels = 5;
  std::vector<IAdIntegration::Parameters> parameters;
  /// Pending until an ad completes or the next request replaces it.
  std::function<void()> reward;

  static int CountOfReadyAds(AdType type);

  /// Shows an ad of a ready integration: a rewarded one if there is a reward. Only an unforced regular ad
  /// waits for the level and the delay.
  void ShowAds(std::function<void()> new_reward = {}, bool force = false);
  void ShowAds(std::shared_ptr<IAdIntegration> integration, AdType type, bool force);
  void GiveReward();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void LoadIntegrations();
  static void OnShowPage(bool tagged_for_ads);
  Task Showing(std::shared_ptr<IAdIntegration> integration, AdType type, bool force);

  DelayedAccess timeAccess{0};
  DelayedAccess adsUpdate{2};
};

}  // namespace nestwell
