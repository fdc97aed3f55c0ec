/*
 * Gives the network wrappers one shared route to analytics, the log and the reward, so that each
 * passes little more than its key.
 */
#include "economy/ads/ad_reports.h"

#include "economy/ads/ads_manager.h"
#include "engine/core/names.h"
#include "platform/log.h"

namespace nestwell::AdReports {

void Shown(AdKind kind, std::string_view network, std::string_view placement) {
  Analytics::AdEvent(Analytics::AdAction::Show, kind, network, placement);
}

void RewardReceived(std::string_view network) {
  Analytics::AdEvent(Analytics::AdAction::RewardReceived, AdKind::RewardedVideo, network, kAnyPlacement);
}

void LogEvent(std::string_view network, AdKind kind, AdEvent event) {
  Log::Info("{} {}: {}", network, EnumName(kind), EnumName(event));
}

void Completed() {
  // Without a manager the reward is dropped, as there is nobody to pay it.
  if (AdsManager::instance) AdsManager::instance->FacebookRewardAdComplete();
}

}  // namespace nestwell::AdReports
