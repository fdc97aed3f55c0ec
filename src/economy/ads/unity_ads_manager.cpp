/*
 * Shows placements by name and boils the events of a show down to one result. Show attaches a new
 * handler each time, and for rewarded ads HandleShowResult turns a finished result into the
 * reward. Loading is left to the network, so there are no request methods.
 */
#include "economy/ads/ad_reports.h"
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

constexpr const char* kRewarded = "rewarded";
constexpr const char* kInterstitial = "gamelaunch";

// Needs no manager object, so it can be passed to Show as a plain function. Only a finished ad
// gets past the two returns to the reward.
void HandleShowResult(UnityAdsManager::ShowResult result) {
  using enum UnityAdsManager::ShowResult;
  if (result == Failed) return Log::Warning("Video failed to show.");
  if (result == Skipped) return Log::Warning("Video was skipped.");
  AdReports::Completed();
  AdReports::RewardReceived(UnityAdsManager::kKey);
}

}  // namespace

void UnityAdsManager::OnStart() {
  if (AdsManager::TermsAccepted()) StartNetwork();
}

void UnityAdsManager::StartNetwork() {
  unityRewardedAdIDAndroid = Settings::GetString("ads.unity.game_id.android");
  unityRewardedAdIDiOS = Settings::GetString("ads.unity.game_id.ios");
  AdNetwork& network = AdNetwork::Named(kKey);
  // A second start still rereads the ids but does not initialize the network again.
  if (network.IsInitialized()) return;
  network.Initialize({.appKey = unityRewardedAdIDAndroid,
                      .testMode = AdsManager::IsTesting(),
                      .cachedPlacements = Settings::GetStrings("ads.unity.placements")});
}

bool UnityAdsManager::IsReady(const std::string& placement) {
  return AdNetwork::Named(kKey).Placement(placement).IsLoaded();
}

void UnityAdsManager::Show(const std::string& placement, AdKind kind,
                           std::function<void(ShowResult)> on_result) {
  Ad& ad = AdNetwork::Named(kKey).Placement(placement);
  // Only a rewarded ad says that it ran to its end.
  const auto finished = std::make_shared<bool>(kind == AdKind::Interstitial);
  // The flag is shared because the handler may be copied, and all copies must see the same value.
  // Setting the handler replaces the one from the placement's previous show.
  ad.onEvent = [finished, on_result = std::move(on_result)](AdEvent event) {
    if (event == AdEvent::Rewarded) *finished = true;
    if (!on_result) return;
    if (event == AdEvent::FailedToShow) on_result(ShowResult::Failed);
    // A rewarded ad closed before its Rewarded event still has false here and counts as skipped.
    // An interstitial starts with true, so closing it counts as finished.
    if (event == AdEvent::Closed) on_result(*finished ? ShowResult::Finished : ShowResult::Skipped);
  };
  ad.Show(kind);
}

bool UnityAdsManager::RewardedAdLoaded() const { return IsReady(kRewarded); }

bool UnityAdsManager::InterstitialAdLoaded() const { return IsReady(kInterstitial); }

void UnityAdsManager::ShowRewardedAd() {
  AdReports::Shown(AdKind::RewardedVideo, kKey, AdReports::kAnyPlacement);
  Log::Info("{}: showing the placement {}", kKey, kRewarded);
  // The result arrives later through the handler, so the reward is not yet paid when this returns.
  Show(kRewarded, AdKind::RewardedVideo, HandleShowResult);
}

void UnityAdsManager::ShowInterstitalAd() {
  AdReports::Shown(AdKind::Interstitial, kKey, AdReports::kAnyPlacement);
  // No callback is passed, so the handler reports nothing when the ad closes or fails.
  Show(kInterstitial, AdKind::Interstitial);
}

}  // namespace nestwell
