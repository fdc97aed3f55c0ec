/*
 * Answers each question about ads from a fresh table of what the four networks have ready, and
 * shows the first ready one in the configured order. OnCreate counts the launch, and accepting the
 * terms starts the networks and requests the first ads. ProcessAds has to run before either show
 * method finds anything, because it fills the lists of keys that FirstReady walks. A finished
 * rewarded ad comes back by another path, from the wrapper through AdReports::Completed.
 */
#include "economy/ads/ads_manager.h"

#include <algorithm>
#include <utility>

#include "base/saves/game_constants.h"
#include "economy/ads/ad_reports.h"
#include "economy/ads/ad_wrappers.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "rooms/menu/menu_popups.h"

namespace nestwell {
namespace {

constexpr int kFirstLaunchWithInterstitials = 3;
constexpr double kFirstRequestSeconds = 0.4;

/// One network's ad of one kind.
struct Offer {
  // This has to match the keys used in the order strings, since FirstReady finds an offer by it.
  std::string_view network;
  bool ready = false;
  std::function<void()> show;
};

// Readiness is read once, when the offer is built, and `ready` may be a field or a method, as
// std::invoke takes both. A missing wrapper gives an offer that is not ready. Its `show` would
// still follow the null reference, so call that only on a ready offer.
template <class Wrapper, class Ready>
Offer OfferOf(const Ref<Wrapper>& wrapper, Ready ready, void (Wrapper::*show)()) {
  return {Wrapper::kKey, wrapper && std::invoke(ready, *wrapper), [wrapper, show] { (*wrapper.*show)(); }};
}

/// In the order in which they are asked whether they have one.
std::array<Offer, 4> RewardedOffers(const AdsManager& ads) {
  return {OfferOf(ads.appLovin, &AppLovinManager::rewardedAdReady, &AppLovinManager::ShowRewardedAd),
          OfferOf(ads.chartboost, &ChartboostManager::RewardedAdLoaded, &ChartboostManager::ShowRewardedAd),
          OfferOf(ads.admob, &AdmobManager::adMobRewardedAdLoaded, &AdmobManager::ShowRewardedAd),
          OfferOf(ads.unityAds, &UnityAdsManager::RewardedAdLoaded, &UnityAdsManager::ShowRewardedAd)};
}

std::array<Offer, 4> InterstitialOffers(const AdsManager& ads) {
  return {OfferOf(ads.appLovin, &AppLovinManager::interstitialAdReady, &AppLovinManager::ShowInterstitial),
          OfferOf(ads.chartboost, &ChartboostManager::InerstitialAdLoaded,
                  &ChartboostManager::ShowInterstitialAd),
          OfferOf(ads.admob, &AdmobManager::admobInerstitialAdLoaded, &AdmobManager::ShowInterstitialAd),
          OfferOf(ads.unityAds, &UnityAdsManager::InterstitialAdLoaded, &UnityAdsManager::ShowInterstitalAd)};
}

// With the order admob, unity, applovin and only the last two ready, this returns unity. Unknown
// keys are skipped, and an empty order gives nothing. The offer is returned by value because
// callers pass a temporary table.
std::optional<Offer> FirstReady(const std::vector<std::string>& order, const std::array<Offer, 4>& offers) {
  for (const std::string& key : order) {
    const auto* offer = std::ranges::find(offers, key, &Offer::network);
    if (offer != offers.end() && offer->ready) return *offer;
  }
  return std::nullopt;
}

// OnCreate counts the current launch before this is asked, so with the terms accepted the third
// launch reads 3 and is the first to have interstitials.
bool IsNewPlayer() { return GameConstants::GameLaunchCounterReal < kFirstLaunchWithInterstitials; }

/// This run's counts of the launch, kept back until the terms are accepted.
int uncounted_launches = 0;

}  // namespace

void AdsManager::OnCreate() {
  if (!ClaimInstance(instance)) return;
  testAds = testAds || Settings::GetBool("ads.test");
  // The count is not a member, so it would otherwise carry over from an earlier manager.
  uncounted_launches = 0;
  CountLaunch();
}

bool AdsManager::TermsAccepted() { return UIPermissionHandler::termsOfService != 0; }

void AdsManager::CountLaunch() {
  if (!TermsAccepted()) {
    ++uncounted_launches;
    return;
  }
  ++GameConstants::GameLaunchCounterReal;
}

void AdsManager::OnTermsAccepted() {
  // The exchange empties the held-back count, so a second call adds nothing. It comes before the
  // requests below, which look at the launch count.
  GameConstants::GameLaunchCounterReal =
      GameConstants::GameLaunchCounterReal.Get() + std::exchange(uncounted_launches, 0);
  // The wrappers' own OnStart does nothing before the terms are accepted, so their networks are
  // started from here.
  if (appLovin) appLovin->StartNetwork();
  if (admob) admob->StartNetwork();
  if (chartboost) chartboost->StartNetwork();
  if (unityAds) unityAds->StartNetwork();
  StartTask(RequestFirstAds());
}

void AdsManager::OnEnable() {
  Scenes::onLoaded.Connect(this, [](const std::string&, LoadMode) { OnSceneLoaded(); });
}

void AdsManager::OnDisable() { Scenes::onLoaded.Disconnect(this); }

// A request for extra moves must not outlive its scene, or PayExtraMoves could claim the reward of
// a later ad.
void AdsManager::OnSceneLoaded() { GameConstants::watchingAdFor3Moves = false; }

void AdsManager::OnStart() { StartTask(RequestFirstAds()); }

Task AdsManager::RequestFirstAds() {
  co_await Seconds(kFirstRequestSeconds);
  // Without the terms this ends for good, and OnTermsAccepted starts it anew.
  if (!TermsAccepted()) co_return;
  if (GameConstants::NoAdsPurchased != 1) RequestInterstitialAd();
  RequestRewardedAd();
}

// Call this again after changing either string, as the show methods read only the split lists.
void AdsManager::ProcessAds() {
  interstitialOrderArray = Strings::Split(interstitialOrder, '|');
  rewardedOrderArray = Strings::Split(rewardedOrder, '|');
}

// Unity is not asked, because its network readies its placements by itself.
void AdsManager::RequestRewardedAd() {
  if (!TermsAccepted()) return;
  if (appLovin) appLovin->LoadRewardedAd();
  if (admob) admob->RequestRewardedAd();
  if (chartboost) chartboost->RequestRewardedAd();
}

bool AdsManager::CheckIfRewardedAdIsLoaded() {
  if (!TermsAccepted()) return false;
  const auto offers = RewardedOffers(*this);
  // This search goes by the table and not by the preferred order, so the network found need not be
  // the one that will be shown.
  const auto* ready = std::ranges::find(offers, true, &Offer::ready);
  if (ready == offers.end()) {
    RequestRewardedAd();
    return false;
  }
  if (ready->network == AdmobManager::kKey) Log::Info("adsManager rewarded Admob ad loaded!");
  return true;
}

void AdsManager::showRewardedAdVideo() {
  if (!TermsAccepted()) return;
  if (const auto offer = FirstReady(rewardedOrderArray, RewardedOffers(*this))) offer->show();
  // Called for its side effect: if no network has another ad ready, new ones are requested.
  CheckIfRewardedAdIsLoaded();
}

void AdsManager::RequestInterstitialAd() {
  if (IsNewPlayer() || !TermsAccepted()) return;
  if (appLovin) appLovin->LoadInterstitial();
  if (chartboost) chartboost->RequestInterstitialAd();
  if (admob) admob->RequestInterstitialAd();
}

void AdsManager::ShowADInterstitialAd() {
  // With the initial -500 and an interval of 180, a show at 100 seconds passes, and the next has
  // to wait until 280.
  const bool too_soon = Time::Real() - lastInterstitialShowTime < interstitialAdIntervalInSec;
  if (IsNewPlayer() || !TermsAccepted() || too_soon || GameConstants::NoAdsPurchased != 0) return;
  Log::Info("Showing interstitial");
  const auto offer = FirstReady(interstitialOrderArray, InterstitialOffers(*this));
  if (!offer) return;
  // Set only once an offer is found, so an attempt with nothing ready does not start the interval.
  lastInterstitialShowTime = static_cast<int>(Time::Real());
  AdReports::Shown(AdKind::Interstitial, offer->network);
  offer->show();
}

void AdsManager::Describe(Schema& schema) {
  schema.Field("testAds", testAds);
  schema.Field("appLovin", appLovin);
  schema.Field("admob", admob);
  schema.Field("chartboost", chartboost);
  schema.Field("unityAds", unityAds);
  schema.Action("RequestRewardedAd", this, &AdsManager::RequestRewardedAd);
  schema.Action("showRewardedAdVideo", this, &AdsManager::showRewardedAdVideo);
  schema.Action("RequestInterstitialAd", this, &AdsManager::RequestInterstitialAd);
  schema.Action("ShowADInterstitialAd", this, &AdsManager::ShowADInterstitialAd);
}

}  // namespace nestwell
