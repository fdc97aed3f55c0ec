#pragma once

#include "engine/core/component.h"

namespace nestwell {

class UIStoryCanvasHandler;

/// The bar on which one of a slot's three designs is chosen. `UIManager` makes the choice; the bar adds the
/// tutorial's pointers, the cancel button's rule and the back key.
class UIStorySelectionHandler : public Component {
 public:
  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  Ref<Node> arrow1RectTransform;
  Ref<Node> arrow2RectTransform;
  Ref<Node> arrow3RectTransform;
  Ref<Node> confirmArrowRectTransform;
  Ref<Node> cancelButton;
  Ref<Node> confirmButton;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  void OnEnterAnimation();
  void OnExitAnimation() { SetActive(false); }

  /// After a design was previewed.
  void OnClickFurnitureButton();
  /// After the choice was confirmed or cancelled.
  void OnClickFurnitureResultButton();
  /// It stays hidden after a purchase, whatever is asked.
  void ShowHideCancelButton(bool show);

  void Describe(Schema& schema) override;

 private:
  void OnBack() override;

  void ToggleArrows(bool shown);
};

}  // namespace nestwell
