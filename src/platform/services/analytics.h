#pragma once

#include <string_view>

/// The analytics service. On the desktop its reports stay on the machine, in the journal "analytics".
namespace nestwell::Analytics {

enum class Flow { Source = 1, Sink = 2 };
enum class Progress { Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Show, RewardReceived };
enum class AdKind { Interstitial, RewardedVideo };

/// Reports the start of play; only the first call of a run counts.
void Initialize();

void DesignEvent(std::string_view name);
void ResourceEvent(Flow flow, std::string_view currency, double amount, std::string_view item_type,
                   std::string_view item_id);
void ProgressionEvent(Progress status, std::string_view name);
void AdEvent(AdAction action, AdKind kind, std::string_view network, std::string_view placement);

}  // namespace nestwell::Analytics
