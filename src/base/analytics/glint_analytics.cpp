/*
 * Creates and initialises one integration for each registered type, with its stored settings if
 * there are any.
 */
#include "base/analytics/glint_analytics.h"

#include <algorithm>

#include "engine/core/schema.h"

namespace nestwell {

void GlintAnalytics::Describe(Schema& schema) {
  schema.Field("log", log);
  schema.Field("parameters", parameters);
}

void GlintAnalytics::OnCreate() {
  for (const auto& type : IAnalyticsIntegration::allTypes) {
    const auto stored =
        std::ranges::find(parameters, type.name, &IAnalyticsIntegration::Parameters::typeName);
    // `Deserialize` finds the type here, since the stored name equals one in `allTypes`; stored
    // entries of unknown types are passed over.
    integrations.push_back(stored == parameters.end() ? type.make()
                                                      : IAnalyticsIntegration::Deserialize(*stored));
    integrations.back()->Initialize();
  }
}

}  // namespace nestwell
