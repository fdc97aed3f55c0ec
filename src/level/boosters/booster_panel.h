#pragma once

#include "engine/core/component.h"

namespace nestwell {

class BoosterButton;
class IBooster;

/// The booster bar. Each time it is shown, it fills with a button for every booster of its kind that suits
/// the level, in the order of their names.
class BoosterPanel final : public Component {
 public:
  enum class Type { SingleUse, MultipleUse };

  Ref<BoosterButton> button;
  Type type = Type::MultipleUse;

  static bool Validate(const IBooster& booster);

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { Fill(); }
  void OnStart() override;

  void Fill();

  // For the console: the level scene shows neither the single-use boosters nor a button's own offer.
  void SwitchType();
  void ShowFirstOffer();
};

}  // namespace nestwell
