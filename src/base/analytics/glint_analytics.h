#pragma once

#include "base/analytics/analytics_integration.h"
#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

/// The match-3 kit's own analytics hub. It starts the build's plug-ins, but by design passes no event on:
/// the game's reports are those of `EventsHelper`.
class GlintAnalytics : public MonoBehaviourAssistant<GlintAnalytics> {
 public:
  using Keys = IAnalyticsIntegration::Keys;
  using Segmentation = IAnalyticsIntegration::Segmentation;

  static void Event(std::string_view /*event_name*/) {}
  static void Event(std::string_view /*event_name*/, double /*sum*/) {}
  static void Event(std::string_view /*event_name*/, const Segmentation& /*segmentation*/) {}
  static void Event(std::string_view /*event_name*/, const Keys& /*keys*/) {}
  static void Event(std::string_view /*event_name*/, double /*sum*/, const Keys& /*keys*/) {}

  void Describe(Schema& schema) override;

  bool log = true;
  std::vector<std::unique_ptr<IAnalyticsIntegration>> integrations;
  std::vector<IAnalyticsIntegration::Parameters> parameters;

 private:
  void OnCreate() override;
};

}  // namespace nestwell
