/*
 * Turns an ad network's settings into a type name with a JSON text and back, and passes requests
 * for ads on to the video network. Reading looks the name up among the registered types, makes an
 * integration with its defaults and lays the stored fields over them. The base handles the fields
 * that all integrations share, then the subclass adds its own through `Read` and `Write`.
 */
#include "economy/kit/ad_integration.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/ads/ad_wrappers.h"
#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/text/json.h"

namespace nestwell {

using Json = nlohmann::ordered_json;

void IAdIntegration::Parameters::Describe(Schema& schema) {
  schema.Field("typeName", typeName);
  schema.Field("json", json);
}

const std::vector<Utils::Inheritor<IAdIntegration>>& IAdIntegration::allTypes() {
  // Registration comes before the lookup, so the list already holds this class when a caller
  // searches it.
  Utils::RegisterInheritor<IAdIntegration, UnityAdsIntegration>();
  return Utils::FindInheritorTypes<IAdIntegration>();
}

std::unique_ptr<IAdIntegration> IAdIntegration::Deserialize(const Parameters& parameters) {
  const auto type =
      std::ranges::find(allTypes(), parameters.typeName, &Utils::Inheritor<IAdIntegration>::name);
  if (type == allTypes().end()) {
    Log::Warning("there is no ad integration \"{}\"", parameters.typeName);
    return nullptr;
  }
  Json fields;
  if (const Failure failure = JsonText::Parse(parameters.json, fields)) {
    Log::Warning("the settings of {} cannot be read: {}", parameters.typeName, *failure);
    return nullptr;
  }
  try {
    auto integration = type->make();
    // A missing key keeps the default: {"active": false} leaves `typeMask` at 0 and the zones as
    // declared. A value of the wrong type, or JSON that is not an object, throws and ends in the
    // null below.
    integration->typeMask = fields.value("typeMask", integration->typeMask);
    integration->active = fields.value("active", integration->active);
    integration->Read(fields);
    return integration;
  } catch (const Json::exception& failure) {
    Log::Warning("the settings of {} cannot be read: {}", parameters.typeName, failure.what());
    return nullptr;
  }
}

IAdIntegration::Parameters IAdIntegration::Serialize() const {
  Json fields = {{"typeMask", typeMask}, {"active", active}};
  Write(fields);
  // `typeid(*this)` gives the class of the actual object, not of this base, and that is the name
  // `Deserialize` looks for.
  return {TypeName(typeid(*this)), fields.dump()};
}

bool UnityAdsIntegration::IsReady(AdType type) const { return UnityAdsManager::IsReady(GetZoneID(type)); }

void UnityAdsIntegration::Show(AdType type, std::function<void()> on_complete) {
  UnityAdsManager::Show(GetZoneID(type),
                        type == AdType::Rewarded ? AdKind::RewardedVideo : AdKind::Interstitial,
                        [on_complete = std::move(on_complete)](UnityAdsManager::ShowResult result) {
                          // The callback may be empty, and calling an empty `std::function` would
                          // throw.
                          if (result == UnityAdsManager::ShowResult::Finished && on_complete) on_complete();
                        });
}

std::string UnityAdsIntegration::GetZoneID(AdType type) const {
  if (type == AdType::Rewarded) return rewardedZoneId;
  return type == AdType::Regular ? regularZoneId : "video";
}

void UnityAdsIntegration::Write(Json& fields) const {
  fields["regularZoneId"] = regularZoneId;
  fields["rewardedZoneId"] = rewardedZoneId;
}

void UnityAdsIntegration::Read(const Json& fields) {
  regularZoneId = fields.value("regularZoneId", regularZoneId);
  rewardedZoneId = fields.value("rewardedZoneId", rewardedZoneId);
}

}  // namespace nestwell
