#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The Play button of the pre-level panel. Only its first press counts.
class StartLevelButton : public Component {
 public:
  static inline Ref<StartLevelButton> ins;

  /// Kept from a player who has not yet played a level.
  Ref<Node> closeButton;

  void OnClick();

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;
  void OnStart() override;
  /// Without its close button, the panel has one way on, which the back key takes as Play does.
  void OnBack() override;
};

}  // namespace nestwell
