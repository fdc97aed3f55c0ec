/*
 * Turns plug-ins into stored settings and back, matching them by class name, and splits event keys
 * into name and value.
 */
#include "base/analytics/analytics_integration.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "platform/text/strings.h"

namespace nestwell {

void IAnalyticsIntegration::Parameters::Describe(Schema& schema) {
  schema.Field("typeName", typeName);
  schema.Field("json", json);
}

std::unique_ptr<IAnalyticsIntegration> IAnalyticsIntegration::Deserialize(const Parameters& parameters) {
  const auto type = std::ranges::find(allTypes, parameters.typeName, &Type::name);
  if (type == allTypes.end()) return nullptr;
  auto integration = type->make();
  // Set after construction, so a plug-in's constructor sees only the default "{}".
  integration->json_ = parameters.json;
  return integration;
}

IAnalyticsIntegration::Parameters IAnalyticsIntegration::Serialize() const {
  // `typeid(*this)` names the derived class, which is what `Deserialize` looks for.
  return {TypeName(typeid(*this)), json_};
}

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const Keys& keys) {
  Segmentation segmentation;
  for (const std::string& key : keys) {
    // "Level Number:5" becomes "Level Number" with "5". Of "a:b:c" only "b" is kept, and a
    // repeated name keeps its last value.
    if (const auto parts = Strings::Split(key, ':'); parts.size() > 1) segmentation[parts[0]] = parts[1];
  }
  return segmentation;
}

}  // namespace nestwell
