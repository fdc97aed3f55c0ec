/*
 * Simulates ad networks: ads load after a delay, succeed or fail by the settings and the device's
 * connection, and report through queued events. Load leads to FinishLoading, and Show puts a
 * loaded ad into shown, where it stays until TestAds::End or ShutDownAll empties it. The networks
 * share that one slot, so a second ad cannot open meanwhile. Ads must be held by a shared_ptr, on
 * which the timers and events rely.
 */
#include "platform/services/test_ads.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/services/later.h"
#include "platform/settings.h"

namespace nestwell {
namespace {

constexpr double kInitializeSeconds = 0.1;
constexpr double kLoadSeconds = 0.2;
constexpr double kRecacheSeconds = 30;

std::map<std::string, AdNetwork, std::less<>> networks;
std::shared_ptr<Ad> shown;
AdKind shown_kind = AdKind::Interstitial;

bool SettingOf(std::string_view network, std::string_view name) {
  return Settings::GetBool(fmt::format("ads.{}.{}", network, name));
}

// Holds the ad weakly, so a step still waiting is skipped once the ad is dropped.
void AfterOn(Ad& ad, double seconds, void (Ad::*step)()) {
  Later::Call(seconds, [weak = ad.weak_from_this(), step] {
    if (const auto alive = weak.lock()) (*alive.*step)();
  });
}

}  // namespace

Ad::Ad(std::string network, std::string unit, bool caches_itself)
    : network_(std::move(network)), unit_(std::move(unit)), caches_itself_(caches_itself) {}

void Ad::Load() {
  if (!std::exchange(loading_, true)) AfterOn(*this, kLoadSeconds, &Ad::FinishLoading);
}

void Ad::FinishLoading() {
  loading_ = false;
  // An ad that is already loaded stays so, even if the device has gone offline since.
  loaded_ = loaded_ || (Device::IsOnline() && SettingOf(network_, "fills"));
  Report(loaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
  // Only an ad that caches itself tries again, 30 seconds later; another waits for a call to Load.
  if (!loaded_ && caches_itself_) AfterOn(*this, kRecacheSeconds, &Ad::Load);
}

void Ad::Show(AdKind kind) {
  // The load is spent first, whether or not the ad can be shown, so the next Show needs a new one.
  const bool can_show = std::exchange(loaded_, false) && !shown && SettingOf(network_, "shows");
  if (can_show) {
    shown = shared_from_this();
    shown_kind = kind;
  }
  Report(can_show ? AdEvent::Opened : AdEvent::FailedToShow);
  if (caches_itself_) Load();
}

void Ad::Report(AdEvent event) {
  // Holds the ad strongly, unlike AfterOn, so an event already queued outlasts the owner's
  // interest in the ad.
  Later::Call(0, [self = shared_from_this(), event] {
    // A copy, since a handler may replace itself.
    if (const auto handler = self->onEvent) handler(event);
  });
}

AdNetwork& AdNetwork::Named(std::string_view key) {
  // A std::map does not move its elements, so the reference stays good until ShutDownAll.
  return networks.try_emplace(std::string(key), std::string(key)).first->second;
}

void AdNetwork::ShutDownAll() {
  networks.clear();
  shown.reset();
}

bool AdNetwork::IsShowingAd() { return static_cast<bool>(shown); }

void AdNetwork::Initialize(const Options& options, std::function<void(bool)> done) {
  Log::Info("starting the ad network {} (test mode {}, personalised {})", key_, options.testMode,
            options.personalised);
  // Without an app key the placements are made but load nothing, and done hears false.
  const bool accepted = !options.appKey.empty();
  for (const std::string& name : options.cachedPlacements) {
    placements_[name] = std::make_shared<Ad>(key_, name, true);
    if (accepted) placements_[name]->Load();
  }
  Later::Call(kInitializeSeconds, [this, accepted, done = std::move(done)] {
    initialized_ = accepted;
    if (done) done(accepted);
  });
}

std::shared_ptr<Ad> AdNetwork::NewAd(std::string unit) const {
  return std::make_shared<Ad>(key_, std::move(unit), false);
}

Ad& AdNetwork::Placement(const std::string& name) {
  auto& ad = placements_[name];
  if (!ad) ad = NewAd(name);
  return *ad;
}

namespace TestAds {

std::optional<Showing> OnScreen() {
  if (!shown) return std::nullopt;
  return Showing{shown->Network(), shown_kind};
}

void Click() {
  if (shown) shown->Report(AdEvent::Clicked);
}

void End(Outcome outcome) {
  const auto ad = std::exchange(shown, nullptr);
  if (!ad) return;
  // The reward is queued ahead of Closed. A skipped video or a finished interstitial reports only
  // Closed.
  if (outcome == Outcome::Finished && shown_kind == AdKind::RewardedVideo) ad->Report(AdEvent::Rewarded);
  ad->Report(outcome == Outcome::Failed ? AdEvent::FailedToShow : AdEvent::Closed);
}

}  // namespace TestAds
}  // namespace nestwell
