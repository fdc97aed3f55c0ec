#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Button;

/// The older language screen, which loads under the name "Language". It has no buttons for Polish and Thai.
class SelectLanguage : public Component {
 public:
  static constexpr const char* kScene = "OldLanguage";

  std::vector<Ref<Button>> allButtons;

  /// Shows the stored language's button, if there is one, as chosen.
  void UpdateButtons() const;
  void Exit();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override { UpdateButtons(); }
  void OnBack() override { Exit(); }
};

}  // namespace nestwell
