#pragma once

#include <string>
#include <string_view>

#include "match3/board/chip_physic.h"

// For one kind of special chip, where on the board generators may drop it.
namespace nestwell {

class GeneratedWithProbability final : public GeneratedChipController {
 public:
  static constexpr std::string_view keyFormat = "probability_{0}";
  /// The generator's parameter for the original of that name.
  static std::string KeyFor(std::string_view chip_name);

  void SetProbabilityMask(int2 cell, float probability) { mask.Set(cell, Clamp01(probability)); }
  float GetMask(int2 cell) const { return mask.Get(cell); }
  bool CanItBeGenerated(int2 position) const override;

 private:
  OrderedMap<int2, float> mask;
};

class GeneratedWithCondition final : public GeneratedChipController {
 public:
  static constexpr std::string_view keyFormat = "condition_{0}";
  static std::string KeyFor(std::string_view chip_name);

  explicit GeneratedWithCondition(Ref<IGeneratedWithCondition> original) : chip(original) {}

  void SetConditionMask(int2 cell, bool enable) { mask.Set(cell, enable); }
  bool GetMask(int2 cell) const { return mask.Get(cell); }
  bool CanItBeGenerated(int2 position) const override {
    return GetMask(position) && chip->GenerationCondition();
  }

 private:
  Ref<IGeneratedWithCondition> chip;
  OrderedMap<int2, bool> mask;
};

}  // namespace nestwell
