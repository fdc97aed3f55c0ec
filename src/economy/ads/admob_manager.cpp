/*
 * Runs one network's ads by making a fresh ad object for each load and handling its events here.
 * StartNetwork has to run before a request, since it reads the unit ids that requests use. A
 * request wires the handler and loads, a show needs a loaded ad, and the events then drive the
 * music, the log and the reward.
 */
#include "base/audio/audio_manager.h"
#include "economy/ads/ad_reports.h"
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

constexpr double kInterstitialRequestGap = 10;

// The kind "rewarded_unit" on "android" reads "ads.admob.rewarded_unit.android", or
// "ads.admob.rewarded_unit.test" while testing. The switch is read when the network starts, so
// turning it later does not change ids already read.
std::string UnitId(std::string_view kind, std::string_view platform) {
  return Settings::GetString(
      fmt::format("ads.admob.{}.{}", kind, AdsManager::IsTesting() ? "test" : platform));
}

void HushMusicFor(AdEvent event) {
  if (event == AdEvent::Opened && AudioManager::instance) AudioManager::instance->bgMusic->SetVolume(0);
  // An ad can close without a reward or fail to open, so each of these endings has to bring the
  // music back.
  if (event == AdEvent::Rewarded || event == AdEvent::Closed || event == AdEvent::FailedToShow) {
    AudioManager::UpdateMusicVolume();
  }
}

}  // namespace

void AdmobManager::OnStart() {
  if (AdsManager::TermsAccepted()) StartNetwork();
}

void AdmobManager::StartNetwork() {
  adMobInterstitialIdAndroid = UnitId("interstitial_unit", "android");
  adMobInterstitialIdiOS = UnitId("interstitial_unit", "ios");
  adMobRewardedAdIDAndroid = UnitId("rewarded_unit", "android");
  adMobRewardedAdIDiOS = UnitId("rewarded_unit", "ios");
  AdNetwork::Named(kKey).Initialize({.appKey = Settings::GetString("ads.admob.app_id")}, [](bool ready) {
    Log::Info("Adapter: {}{}", kKey, ready ? " is initialized." : " not ready.");
  });
}

void AdmobManager::RequestRewardedAd() {
  if (adMobRewardedAdLoaded()) return;
  rewardedAd = AdNetwork::Named(kKey).NewAd(adMobRewardedAdIDAndroid);
  // The handler is set before Load, so that no event of the load can be missed.
  rewardedAd->onEvent = AdReports::To(this, &AdmobManager::OnRewardedEvent);
  rewardedAd->Load();
}

void AdmobManager::RequestInterstitialAd() {
  // With the initial -10, a first request at 0.4 seconds has a gap of 10.4 and passes. After one
  // at 20, another at 30 is dropped, because a gap of exactly 10 is still too short.
  if (admobInerstitialAdLoaded() || Time::Now() - lastRequestTimeInterstital <= kInterstitialRequestGap)
    return;
  // The time is noted whether or not the load succeeds, so a failed one also has to wait out the
  // gap.
  lastRequestTimeInterstital = Time::Now();
  interstitialAdmob = AdNetwork::Named(kKey).NewAd(adMobInterstitialIdAndroid);
  interstitialAdmob->onEvent = AdReports::To(this, &AdmobManager::OnInterstitialEvent);
  interstitialAdmob->Load();
}

void AdmobManager::ShowRewardedAd() {
  // The check also covers a missing ad object, so the pointer is set when it is used below.
  if (!adMobRewardedAdLoaded()) return;
  AdReports::Shown(AdKind::RewardedVideo, kKey);
  rewardedAd->Show(AdKind::RewardedVideo);
}

void AdmobManager::ShowInterstitialAd() {
  if (!admobInerstitialAdLoaded()) return;
  AdReports::Shown(AdKind::Interstitial, kKey);
  interstitialAdmob->Show(AdKind::Interstitial);
}

void AdmobManager::OnRewardedEvent(AdEvent event) {
  if (event == AdEvent::Rewarded) AdReports::Completed();
  HushMusicFor(event);
  AdReports::LogEvent(kKey, AdKind::RewardedVideo, event);
}

void AdmobManager::OnInterstitialEvent(AdEvent event) {
  HushMusicFor(event);
  AdReports::LogEvent(kKey, AdKind::Interstitial, event);
  // The next ad may have been loaded while this one was open.
  if (event == AdEvent::Closed && !admobInerstitialAdLoaded()) interstitialAdmob.reset();
}

}  // namespace nestwell
