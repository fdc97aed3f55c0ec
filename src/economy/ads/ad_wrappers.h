#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/services/ad_network.h"

// One component for each ad network. Each starts its network, loads and shows both kinds of ad, and tells
// `AdsManager` of a finished rewarded one. Failures are only logged. Their ids are settings.
namespace nestwell {

/// Makes a new ad object for every load, and silences the music while one is open.
class AdmobManager : public Component {
 public:
  static constexpr std::string_view kKey = "admob";

  static inline std::string adMobInterstitialIdAndroid, adMobInterstitialIdiOS;
  static inline std::string adMobRewardedAdIDAndroid, adMobRewardedAdIDiOS;

  std::shared_ptr<Ad> rewardedAd;
  std::shared_ptr<Ad> interstitialAdmob;
  double lastRequestTimeInterstital = -10;

  bool adMobRewardedAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
  bool admobInerstitialAdLoaded() const { return interstitialAdmob && interstitialAdmob->IsLoaded(); }

  void RequestRewardedAd();
  void ShowRewardedAd();
  /// Dropped within ten seconds of the last.
  void RequestInterstitialAd();
  void ShowInterstitialAd();

  /// The network starts only once the terms are accepted (`AdsManager`), and loads what it keeps ready.
  void StartNetwork();

 private:
  void OnStart() override;
  void OnRewardedEvent(AdEvent event);
  void OnInterstitialEvent(AdEvent event);
};

/// Tracks readiness in flags of its own, and loads again after every show.
class AppLovinManager : public Component {
 public:
  static constexpr std::string_view kKey = "applovin";

  bool interstitialAdReady = false;
  bool rewardedAdReady = false;
  bool loadingInterstitialAd = false;
  bool loadingRewardedAd = false;
  bool sdkInitialized = false;

  /// Both loads are dropped until the network has started.
  void LoadRewardedAd();
  void ShowRewardedAd();
  void LoadInterstitial();
  void ShowInterstitial();

  /// The network starts only once the terms are accepted (`AdsManager`), and loads what it keeps ready.
  void StartNetwork();

 private:
  void OnStart() override;
  void OnSdkInitialized();
  void OnRewardedEvent(AdEvent event);
  void OnInterstitialEvent(AdEvent event);

  std::shared_ptr<Ad> rewarded_;
  std::shared_ptr<Ad> interstitial_;
};

/// Its network caches by itself.
class ChartboostManager : public Component {
 public:
  static constexpr std::string_view kKey = "chartboost";

  bool RewardedAdLoaded() const;
  bool InerstitialAdLoaded() const;

  void RequestRewardedAd();
  void ShowRewardedAd();
  void RequestInterstitialAd();
  void ShowInterstitialAd();

  /// The network starts only once the terms are accepted (`AdsManager`), and loads what it keeps ready.
  void StartNetwork();

 private:
  void OnStart() override;
  void OnRewardedEvent(AdEvent event);
};

/// Its network readies its placements unasked, and answers a show with one result.
class UnityAdsManager : public Component {
 public:
  enum class ShowResult { Failed, Skipped, Finished };

  static constexpr std::string_view kKey = "unity";

  /// The game's id with the network.
  static inline std::string unityRewardedAdIDAndroid, unityRewardedAdIDiOS;

  static bool IsReady(const std::string& placement);
  static void Show(const std::string& placement, AdKind kind, std::function<void(ShowResult)> on_result = {});

  bool RewardedAdLoaded() const;
  bool InterstitialAdLoaded() const;

  void ShowRewardedAd();
  void ShowInterstitalAd();

  /// The network starts only once the terms are accepted (`AdsManager`), and loads what it keeps ready.
  void StartNetwork();

 private:
  void OnStart() override;
};

}  // namespace nestwell
