#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// Removes its node unless the build has every one of the optional features it requires.
class SDSMask : public Component {
 public:
  std::vector<std::string> requirements;

  void Describe(Schema& schema) override;

 protected:
  void OnCreate() override;
};

/// Describes one optional feature that `Content::SDSymbols` can list.
class IScriptingDefineSymbol {
 public:
  bool enable = false;

  virtual ~IScriptingDefineSymbol() = default;
  virtual std::string_view GetSybmol() const = 0;
  virtual std::string_view GetDescription() const = 0;
  /// Where to read more; empty when there is nowhere.
  virtual std::string_view GetGlintLink() const { return {}; }
};

struct ADCOLONY_sdsymbol : IScriptingDefineSymbol {
  std::string_view GetSybmol() const override { return "ADCOLONY"; }
  std::string_view GetDescription() const override { return "Shows video ads from this network."; }
};

struct CHARTBOOST_sdsymbol : IScriptingDefineSymbol {
  std::string_view GetSybmol() const override { return "CHARTBOOST"; }
  std::string_view GetDescription() const override { return "Shows full-screen ads from this network."; }
};

struct COUNTLY_sdsymbol : IScriptingDefineSymbol {
  std::string_view GetSybmol() const override { return "COUNTLY"; }
  std::string_view GetDescription() const override {
    return "Sends the kit's events to this analytics service.";
  }
};

struct ONLINE_sdsymbol : IScriptingDefineSymbol {
  std::string_view GetSybmol() const override { return "ONLINE"; }
  std::string_view GetDescription() const override {
    return "Keeps the profile and the leaderboards online.";
  }
};

}  // namespace nestwell::inline Quorvin::inline GameCore
