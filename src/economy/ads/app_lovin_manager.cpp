/*
 * Keeps two ad objects for the life of the component and reloads them after each show. They are
 * made once the network reports that it is ready, and until then loads and shows do nothing.
 * Events then move the ready and loading flags, which AdsManager and the load methods read.
 */
#include <utility>

#include "economy/ads/ad_reports.h"
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

// Other events leave both flags alone. A failed load clears `loading` as well, so that a later
// request can try again; nothing retries from here.
void NoteLoadResult(AdEvent event, bool& ready, bool& loading) {
  if (event != AdEvent::Loaded && event != AdEvent::FailedToLoad) return;
  ready = event == AdEvent::Loaded;
  loading = false;
}

bool EndsShow(AdEvent event) { return event == AdEvent::FailedToShow || event == AdEvent::Closed; }

}  // namespace

void AppLovinManager::OnStart() {
  if (AdsManager::TermsAccepted()) StartNetwork();
}

void AppLovinManager::StartNetwork() {
  AdNetwork::Named(kKey).Initialize({.appKey = Settings::GetString("ads.applovin.sdk_key")},
                                    [self = Ref(this)](bool ready) {
                                      // The answer may come after the component is gone, hence the
                                      // check of `self`.
                                      if (self && ready) self->OnSdkInitialized();
                                    });
}

void AppLovinManager::OnSdkInitialized() {
  const AdNetwork& network = AdNetwork::Named(kKey);
  interstitial_ = network.NewAd(Settings::GetString("ads.applovin.interstitial_unit"));
  interstitial_->onEvent = AdReports::To(this, &AppLovinManager::OnInterstitialEvent);
  rewarded_ = network.NewAd(Settings::GetString("ads.applovin.rewarded_unit"));
  rewarded_->onEvent = AdReports::To(this, &AppLovinManager::OnRewardedEvent);
  // This has to be set before the two loads, which do nothing without it.
  sdkInitialized = true;
  LoadInterstitial();
  LoadRewardedAd();
}

void AppLovinManager::LoadInterstitial() {
  // The order of the two conditions matters: before the start the exchange is not reached.
  // Otherwise the flag would stay set with no load running, and the first real load would be
  // dropped.
  if (sdkInitialized && !std::exchange(loadingInterstitialAd, true)) interstitial_->Load();
}

void AppLovinManager::LoadRewardedAd() {
  if (sdkInitialized && !std::exchange(loadingRewardedAd, true)) rewarded_->Load();
}

void AppLovinManager::ShowInterstitial() {
  if (!sdkInitialized || !interstitial_->IsLoaded()) return;
  loadingInterstitialAd = false;
  interstitial_->Show(AdKind::Interstitial);
}

void AppLovinManager::ShowRewardedAd() {
  if (!sdkInitialized || !rewarded_->IsLoaded()) return;
  // Clearing `ready` stops this ad from being offered again, and clearing `loading` lets the
  // reload after closing through.
  rewardedAdReady = loadingRewardedAd = false;
  AdReports::Shown(AdKind::RewardedVideo, kKey);
  rewarded_->Show(AdKind::RewardedVideo);
}

void AppLovinManager::OnInterstitialEvent(AdEvent event) {
  AdReports::LogEvent(kKey, AdKind::Interstitial, event);
  NoteLoadResult(event, interstitialAdReady, loadingInterstitialAd);
  if (EndsShow(event)) LoadInterstitial();
}

void AppLovinManager::OnRewardedEvent(AdEvent event) {
  AdReports::LogEvent(kKey, AdKind::RewardedVideo, event);
  NoteLoadResult(event, rewardedAdReady, loadingRewardedAd);
  if (event == AdEvent::Rewarded) AdReports::Completed();
  // The reload waits for the ad to close or fail, not for the reward, which is paid on its own
  // event.
  if (EndsShow(event)) LoadRewardedAd();
}

}  // namespace nestwell
