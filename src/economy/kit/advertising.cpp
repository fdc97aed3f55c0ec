/*
 * Answers each request for an ad with a random choice among the integrations that serve its kind
 * and are ready, then shows it from a task. The member `reward` links the steps: a request stores
 * it, its presence makes the ad a rewarded one and lifts the limits, and completion hands it out.
 * The integrations have to be loaded before they are initialized, and both happen at start.
 */
#include "economy/kit/advertising.h"

#include <algorithm>
#include <utility>

#include "base/debug/debug_panel.h"
#include "economy/profile/current_user.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "level/panel.h"
#include "match3/kit/ui_assistant.h"

namespace nestwell {
namespace {

constexpr float kSecondsPerMinute = 60;

std::vector<std::shared_ptr<IAdIntegration>> ReadyFor(AdType type) {
  // Filters a copy, so the shared list keeps the integrations that are not ready now.
  auto ready = Advertising::integrations;
  std::erase_if(ready, [type](const auto& each) { return !each->Serves(type) || !each->IsReady(type); });
  return ready;
}

void LogReadiness(const IAdIntegration& integration) {
  for (const AdType type : {AdType::Regular, AdType::Rewarded}) {
    if (!integration.Serves(type)) continue;
    DebugPanel::Log(fmt::format("{} {}", integration.GetName(), EnumName(type)), "Ads",
                    fmt::format("{}", integration.IsReady(type)));
  }
}

}  // namespace

void Advertising::OnStart() {
  // Set at start because it depends on `adDelay`, which the scene can change: 3 minutes give 180
  // seconds.
  timeAccess = DelayedAccess(static_cast<float>(adDelay) * kSecondsPerMinute);
  LoadIntegrations();
  for (const auto& integration : integrations) integration->Initialize();
  UIAssistant::onShowPage.Connect(this,
                                  [](const UIAssistant::Page& page) { OnShowPage(page.HasTag("ADS")); });
  DebugPanel::AddDelegate("Show Video Ads", [this] { ShowAds({}, true); }, this);
}

void Advertising::LoadIntegrations() {
  integrations.clear();
  // Goes through the known types, not the stored settings. A type without settings is made with a
  // `typeMask` of 0 and so serves no ads, and one whose settings cannot be read is left out.
  for (const auto& type : IAdIntegration::allTypes()) {
    const auto stored = std::ranges::find(parameters, type.name, &IAdIntegration::Parameters::typeName);
    auto integration = stored == parameters.end() ? type.make() : IAdIntegration::Deserialize(*stored);
    if (integration) integrations.push_back(std::move(integration));
  }
}

void Advertising::OnUpdate() {
  if (!adsUpdate.GetAccess()) return;
  for (const auto& integration : integrations) {
    integration->OnUpdate();
    if (DebugPanel::main) LogReadiness(*integration);
  }
}

void Advertising::OnShowPage(bool tagged_for_ads) {
  if (tagged_for_ads && main) main->ShowAds();
}

int Advertising::CountOfReadyAds(AdType type) { return static_cast<int>(ReadyFor(type).size()); }

void Advertising::ShowAds(std::function<void()> new_reward, bool force) {
  reward = std::move(new_reward);
  const AdType type = reward ? AdType::Rewarded : AdType::Regular;
  const auto ready = ReadyFor(type);
  if (!ready.empty()) ShowAds(ready[Random::Game().Range(0, static_cast<int>(ready.size()))], type, force);
}

void Advertising::ShowAds(std::shared_ptr<IAdIntegration> integration, AdType type, bool force) {
  DebugPanel::Log("Ad Request", "Ads", fmt::format("{}: {}", integration->GetName(), EnumName(type)));
  StartTask(Showing(std::move(integration), type, force));
}

// The task holds its own share of the integration, which keeps it alive across the wait even if
// the list is rebuilt.
Task Advertising::Showing(std::shared_ptr<IAdIntegration> integration, AdType type, bool force) {
  if (CPanel::uiAnimation > 0) co_await NextFrame();
  // Asked again, since the ad may have gone during the frame that was waited.
  if (!integration->IsReady(type)) co_return;
  if (!reward && !force) {
    const bool past_free_levels = CurrentUser::main && CurrentUser::main->GetScore(adFreeLevels) != 0;
    if (!past_free_levels || !timeAccess.GetAccess()) co_return;
  }
  // Rewarded and forced ads restart the delay too, so they also put off the next regular one.
  timeAccess.ResetTimer();
  // The ad can outlast this component, so the callback checks its reference before using it.
  integration->Show(type, [self = Ref(this)] {
    if (self) self->GiveReward();
  });
}

void Advertising::GiveReward() {
  // Emptied before the call, so a second completion grants nothing and a reward that requests
  // another ad does not lose the new one.
  if (const auto pending = std::exchange(reward, nullptr)) pending();
}

void Advertising::Describe(Schema& schema) {
  schema.Field("adDelay", adDelay);
  schema.Field("adFreeLevels", adFreeLevels);
  schema.Field("parameters", parameters);
}

}  // namespace nestwell
