#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "platform/services/ad_network.h"

// What the networks' wrappers have in common.
namespace nestwell::AdReports {

/// Stands for the placement in the reports of networks that do not name theirs.
constexpr std::string_view kAnyPlacement = "[AD_PLACEMENT_OR_UNIT_ID]";

void Shown(AdKind kind, std::string_view network, std::string_view placement = "");
void RewardReceived(std::string_view network);
void LogEvent(std::string_view network, AdKind kind, AdEvent event);

/// Tells `AdsManager` that a rewarded ad ran to its end.
void Completed();

/// Sends an ad's events to a wrapper, for as long as that exists.
template <class Wrapper>
std::function<void(AdEvent)> To(Wrapper* wrapper, void (Wrapper::*handler)(AdEvent)) {
  return [target = Ref<Wrapper>(wrapper), handler](AdEvent event) {
    if (target) (*target.*handler)(event);
  };
}

}  // namespace nestwell::AdReports
