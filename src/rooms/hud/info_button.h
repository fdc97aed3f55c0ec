#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// Toggles a note on how lives come back, unless they need no explaining. Any touch closes the note.
class InfoButton : public Component {
 public:
  Ref<Node> infoPopUp;
  bool ShowingPop = false;

  void ShowInfoPop();
  void HideInfoPop() { SetShowing(false); }

  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;

  void SetShowing(bool showing);
};

}  // namespace nestwell
