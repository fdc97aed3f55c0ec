#pragma once

#include "rooms/menu/menu_screen.h"

namespace nestwell {

class Slider;

/// The bar that fills at launch, giving an ad time to load, and then opens the first screen.
class UILoadingBarHandler : public MenuScreen {
 public:
  Ref<Node> progressBar;
  Ref<Slider> progressBarSlider;
  /// Cut short for a player who will be shown no ad.
  float progressTime = 7;
  float initialSliderValue = 0;

  void OnInitialise(Ref<MenuManager> owner) override;
  void OnEnterAnimation() override;
  void OnExitAnimation() override;

  void Describe(Schema& schema) override;

 private:
  void OpenFirstScreen() const;
};

}  // namespace nestwell
