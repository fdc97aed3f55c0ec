#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class AdmobManager;
class AppLovinManager;
class ChartboostManager;
class UnityAdsManager;

/// The one way in which the game shows ads. It picks the network, paces interstitials, and hands the reward
/// of a finished ad to the screen that asked. Until the server has given the networks' order, it shows none;
/// until the player has accepted the terms, it shows, loads and counts nothing.
///
/// A screen that offers a reward asks `CheckIfRewardedAdIsLoaded` and then calls `showRewardedAdVideo`. It
/// hears only of success: a skipped or failed ad calls nothing.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  /// The developers' switch: test ads, short deals, repeatable purchases.
  bool testAds = false;
  int interstitialAdIntervalInSec = 180;
  /// In whole seconds since the start; so far back that the first need not wait.
  int lastInterstitialShowTime = -500;
  Ref<AppLovinManager> appLovin;
  Ref<AdmobManager> admob;
  Ref<ChartboostManager> chartboost;
  Ref<UnityAdsManager> unityAds;
  /// Network keys, the most preferred first.
  std::string interstitialOrder = "admob|unity|applovin|chartboost";
  std::string rewardedOrder = interstitialOrder;
  std::vector<std::string> interstitialOrderArray;
  std::vector<std::string> rewardedOrderArray;

  /// Whether there is a manager and its `testAds` is on.
  static bool IsTesting() { return instance && instance->testAds; }

  /// Ads wait for the terms, and so does the count of launches that paces interstitials: a launch before they
  /// are accepted is counted when they are, so that the pacing runs from there.
  static bool TermsAccepted();
  static void CountLaunch();
  void OnTermsAccepted();

  /// Puts the two orders into effect.
  void ProcessAds();

  void RequestRewardedAd();
  /// When none is ready, asks for one.
  bool CheckIfRewardedAdIsLoaded();
  void showRewardedAdVideo();
  /// Every network's finished rewarded ad ends here.
  void FacebookRewardAdComplete();

  /// Both do nothing in a new player's first launches.
  void RequestInterstitialAd();
  /// Nor within the interval, or after any purchase.
  void ShowADInterstitialAd();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Task RequestFirstAds();
  static void OnSceneLoaded();
};

}  // namespace nestwell
