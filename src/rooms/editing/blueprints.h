#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The plan of the finished room, laid over it. Closing it, by its button or the back key, leads back to
/// where it was opened: edit-design mode or the room's HUD.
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
  bool returnToEditing_ = false;
};

}  // namespace nestwell
