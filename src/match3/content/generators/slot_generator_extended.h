#pragma once

#include <vector>

#include "match3/content/generators/chip_source.h"
#include "match3/design/slot_settings.h"

namespace nestwell {

/// Drops chips from a weighted list that the level gives it. With an empty list it does nothing.
class SlotGeneratorExtended final : public ChipSource {
 public:
  struct Case {
    SlotContent content;
    float weight = 1;
  };

  /// The parameter of a case's entry that holds its weight.
  static constexpr std::string_view kWeight = "_weight";

  std::vector<Case> cases;

  static bool IsTagVisible(const SlotSettings& settings);
  /// Appends a case to a generator's entry.
  static void AddCase(SlotContent& info, const SlotContent& content);

  /// Cases that are malformed, or not chips, are left out with a warning.
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, SlotContent& info) const override;

 private:
  void Fill() override;
  const Case& Draw() const;
};

}  // namespace nestwell
