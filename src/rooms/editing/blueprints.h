#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The plan of the finished room, laid over it. Closing it leads to edit-design mode or, at the end of the
/// first-run tutorial, to the HUD.
class Blueprints : public Component {
 public:
  Ref<Node> continueButton;

  void ShowHideBlueprint(bool show);

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { canClick = true; }
  void OnDisable() override { canClick = false; }
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;

  void Show();
  void Hide();
  void Deactivate();

  bool canClick = true;
};

}  // namespace nestwell
