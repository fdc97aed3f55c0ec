#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"
#include "match3/kit/localized.h"
#include "match3/rules/playing_mode.h"

namespace nestwell {

class IBooster;

/// Runs one booster at a time for the rule, and charges one item for each use that was not cancelled.
class BoosterAssistant final : public MonoBehaviourAssistant<BoosterAssistant>, public ILocalized {
 public:
  /// While set, the rule reports this mode in place of `Booster`.
  std::optional<PlayingMode> boosterMode;
  /// The copy that is running, or none.
  Ref<IBooster> currentLogic;

  /// Opens the store instead when none is in stock.
  Task Run(Ref<IBooster> original);
  void Cancel();

  /// Those of the boosters that are `ILocalized` themselves.
  std::vector<std::string> RequriedLocalizationKeys() const override;

 private:
  static void Charge(const IBooster& booster);
};

}  // namespace nestwell
