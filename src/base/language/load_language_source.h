#pragma once

#include "base/bundles/kest_asset_bundle_manager.h"
#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

/// Lays the server's translation bundle over the built-in texts. Whatever goes wrong, those stay, and the
/// next launch tries again.
class LoadLanguageSource : public Component {
 public:
  static inline Ref<LoadLanguageSource> Instance;
  /// The `GameConstants::LocVersion` for which the cached bundle was fetched.
  static constexpr Persisted<int> LastVersionNumber{"OldLanguageSourceVersion", -1};

  /// Asks the server which bundle is current only when the wanted version has changed.
  static void StartLanguage();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(Instance); }
  void OnStart() override;

  static void OnComplete(const Bundles::Bundle& bundle);
};

}  // namespace nestwell
