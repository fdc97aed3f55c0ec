#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

// What remains of the purchase code that `GenericIAPManager` replaced. None of it sells anything.
namespace nestwell {

/// The older list of products.
class IAPManager : public Component {
 public:
  /// A product's id is its name here without the underscores.
  enum class IapIDs {
    _100gems_nestwell,
    _325gems_nestwell,
    _500gems_nestwell,
    _1200gems_nestwell,
    _2500gems_nestwell,
    _6500gems_nestwell,
    _14000gems_nestwell,
    noads_nestwell,
    starterpack_nestwell,
    bestdealpack_nestwell,
    fubqorta_nestwell,
    gooddeal_nestwell,
    starterpack50off_nestwell,
    bestdealpack50off_nestwell,
    awesomedeal_nestwell,
    specialdeal_nestwell,
    fubqorta25ynx_nestwell,
    gooddeal50off_nestwell,
    cheapestdeal_nestwell,
    insanedeal_nestwell,
    awesomedeal50off_nestwell,
    specialdeal50off_nestwell,
    cheapestdeal50off_nestwell,
    insanedeal50off_nestwell,
  };

  static inline Ref<IAPManager> instance;

  /// Texts by product id. The game fills in none.
  std::map<std::string, std::string> localizedIap;

  static std::string ProductId(IapIDs product);

 private:
  void OnCreate() override { ClaimInstance(instance); }
};

/// Writes a product's text from `IAPManager` into the label on its node, if there is one to write.
class IAPButton : public Component {
 public:
  IAPManager::IapIDs iapID = IAPManager::IapIDs::_100gems_nestwell;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// Marks a build for a second app store.
class SamsungGenericIAP : public Component {
 public:
  static inline Ref<SamsungGenericIAP> instance;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace nestwell
