#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gamecore/inheritors.h"

namespace nestwell {

class Schema;

/// Bits of `IAdIntegration::typeMask`.
enum class AdType { Regular = 1, Rewarded = 2 };

/// Base of a network that the kit's advertising can use.
class IAdIntegration {
 public:
  /// An integration's stored settings.
  struct Parameters {
    std::string typeName;
    std::string json;

    void Describe(Schema& schema);
  };

  /// The kinds of ad that it serves.
  int typeMask = 0;
  bool active = true;

  static const std::vector<Utils::Inheritor<IAdIntegration>>& allTypes();
  /// Null, with a warning, for an unknown class or settings that cannot be read.
  static std::unique_ptr<IAdIntegration> Deserialize(const Parameters& parameters);
  Parameters Serialize() const;

  virtual ~IAdIntegration() = default;

  bool Serves(AdType type) const { return active && (typeMask & static_cast<int>(type)) != 0; }

  virtual void Initialize() {}
  virtual void OnUpdate() {}
  virtual bool IsReady(AdType type) const = 0;
  /// Calls `on_complete` only for an ad that ran to its end.
  virtual void Show(AdType type, std::function<void()> on_complete) = 0;
  virtual std::string GetZoneID(AdType type) const = 0;
  /// Empty when something else starts the network.
  virtual std::string GetAppID() const = 0;
  virtual std::string GetName() const = 0;

 protected:
  /// The fields that a subclass adds.
  virtual void Write(nlohmann::ordered_json& /*fields*/) const {}
  virtual void Read(const nlohmann::ordered_json& /*fields*/) {}
};

/// Shows two placements of the network that `UnityAdsManager` starts.
class UnityAdsIntegration : public IAdIntegration {
 public:
  std::string regularZoneId = "video";
  std::string rewardedZoneId = "rewardedVideo";

  bool IsReady(AdType type) const override;
  void Show(AdType type, std::function<void()> on_complete) override;
  std::string GetZoneID(AdType type) const override;
  std::string GetAppID() const override { return {}; }
  std::string GetName() const override { return "Video network"; }

 private:
  void Write(nlohmann::ordered_json& fields) const override;
  void Read(const nlohmann::ordered_json& fields) override;
};

}  // namespace nestwell
