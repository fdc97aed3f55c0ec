/*
 * Appends each event to one journal, where its `type` tells launch, design, resource, progression
 * and ad entries apart. Only the launch entry depends on `initialized`; the other events are
 * appended whether or not `Initialize` has run.
 */
#include "platform/services/analytics.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/services/journal.h"

namespace nestwell::Analytics {
namespace {

constexpr std::string_view kJournal = "analytics";

bool initialized = false;

// Without a `default`, the compiler can warn when a new status has no name here; a value outside
// the enum gives an empty name.
std::string_view NameOf(Progress status) {
  switch (status) {
    case Progress::Start: return "start";
    case Progress::Complete: return "complete";
    case Progress::Fail: return "fail";
  }
  return "";
}

}  // namespace

void Initialize() {
  // The exchange sets the flag and tests its old value in one step, so a second call returns
  // before it can append another launch.
  if (std::exchange(initialized, true)) return;
  Journal::Append(kJournal, {{"type", "launch"}, {"device", Device::Id()}});
}

void DesignEvent(std::string_view name) { Journal::Append(kJournal, {{"type", "design"}, {"name", name}}); }

void ResourceEvent(Flow flow, std::string_view currency, double amount, std::string_view item_type,
                   std::string_view item_id) {
  Journal::Append(kJournal, {{"type", "resource"},
                             {"flow", flow == Flow::Source ? "source" : "sink"},
                             {"currency", currency},
                             {"amount", amount},
                             {"item_type", item_type},
                             {"item_id", item_id}});
}

void ProgressionEvent(Progress status, std::string_view name) {
  Journal::Append(kJournal, {{"type", "progression"}, {"status", NameOf(status)}, {"name", name}});
}

void AdEvent(AdAction action, AdKind kind, std::string_view network, std::string_view placement) {
  // Anything but `Show` is written as a received reward, so a new action needs its own name here.
  Journal::Append(kJournal, {{"type", "ad"},
                             {"action", action == AdAction::Show ? "show" : "reward_received"},
                             {"kind", kind == AdKind::Interstitial ? "interstitial" : "rewarded_video"},
                             {"network", network},
                             {"placement", placement}});
}

}  // namespace nestwell::Analytics
