#include "app/app.h"
#include "base/dont_destroy.h"
#include "base/time/true_time.h"
#include "economy/ads/ads_manager.h"
#include "match3/kit/item_counter.h"
#include "shell/developer_actions.h"

// A layer calls the ones above it only through the hooks that it owns; here they are set, once, as the game starts.
namespace nestwell {

void App::ConnectLayers() {
  TrueTime::timeKnown = ItemCounter::RefreshAll;
  DontDestroy::ads = {.testing = AdsManager::IsTesting,
                      .countLaunch = AdsManager::CountLaunch,
                      .requestInterstitial = [] { AdsManager::instance->RequestInterstitialAd(); }};
  DontDestroy::developerActions = DescribeDeveloperActions;
}

}  // namespace nestwell
