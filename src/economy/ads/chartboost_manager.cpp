/*
 * Works on two named placements that it looks up in the network at each use, so it keeps no ad
 * objects or flags of its own. Starting the network lists both for caching and attaches a handler
 * to the rewarded one. That handler passes a reward on to AdsManager.
 */
#include "economy/ads/ad_reports.h"
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

constexpr const char* kRewarded = "default/rewarded";
constexpr const char* kInterstitial = "default/interstitial";

Ad& At(const char* location) { return AdNetwork::Named(ChartboostManager::kKey).Placement(location); }

}  // namespace

void ChartboostManager::OnStart() {
  if (AdsManager::TermsAccepted()) StartNetwork();
}

void ChartboostManager::StartNetwork() {
  AdNetwork::Named(kKey).Initialize({.appKey = Settings::GetString("ads.chartboost.app_id"),
                                     .personalised = true,
                                     .cachedPlacements = {kRewarded, kInterstitial}},
                                    [](bool ready) { Log::Info("{} initialized: {}", kKey, ready); });
  // Only the rewarded placement gets a handler here, so an interstitial's events are not followed.
  At(kRewarded).onEvent = AdReports::To(this, &ChartboostManager::OnRewardedEvent);
}

bool ChartboostManager::RewardedAdLoaded() const { return At(kRewarded).IsLoaded(); }

bool ChartboostManager::InerstitialAdLoaded() const { return At(kInterstitial).IsLoaded(); }

void ChartboostManager::RequestRewardedAd() {
  // A placement that already holds an ad is left alone, so repeated requests start no further
  // load.
  if (!RewardedAdLoaded()) At(kRewarded).Load();
}

void ChartboostManager::RequestInterstitialAd() {
  if (!InerstitialAdLoaded()) At(kInterstitial).Load();
}

// Does not check readiness itself; AdsManager calls it through an offer that was ready.
void ChartboostManager::ShowRewardedAd() {
  AdReports::Shown(AdKind::RewardedVideo, kKey, AdReports::kAnyPlacement);
  At(kRewarded).Show(AdKind::RewardedVideo);
}

void ChartboostManager::ShowInterstitialAd() {
  AdReports::Shown(AdKind::Interstitial, kKey, AdReports::kAnyPlacement);
  At(kInterstitial).Show(AdKind::Interstitial);
}

void ChartboostManager::OnRewardedEvent(AdEvent event) {
  // Events other than the reward end here without a log line.
  if (event != AdEvent::Rewarded || !IsLive()) return;
  AdReports::RewardReceived(kKey);
  AdReports::Completed();
  AdReports::LogEvent(kKey, AdKind::RewardedVideo, event);
}

}  // namespace nestwell
