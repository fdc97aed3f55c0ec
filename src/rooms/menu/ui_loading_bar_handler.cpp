/*
 * Fills a bar over a set time and then opens the first screen, with an ad on top when one is due.
 * OnInitialise settles the time, OnEnterAnimation starts the tween, and its end calls
 * OnExitAnimation, which hides the bar and chooses the screen.
 */
#include "rooms/menu/ui_loading_bar_handler.h"

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/ui_menu_canvas_handler.h"

namespace nestwell {
namespace {

constexpr int kFirstLaunchWithAds = 3;
constexpr float kSecondsWithoutAd = 2;

}  // namespace

void UILoadingBarHandler::OnInitialise(Ref<MenuManager> owner) {
  // On launch 2, or after the purchase, the bar takes 2 seconds; on launch 3 without it,
  // progressTime stays as set, 7 by default.
  if (GameConstants::GameLaunchCounterReal < kFirstLaunchWithAds || GameConstants::NoAdsPurchased == 1) {
    progressTime = kSecondsWithoutAd;
  }
  progressBar->SetActive(false);
  progressBarSlider->SetValue(initialSliderValue);
  MenuScreen::OnInitialise(owner);
}

void UILoadingBarHandler::OnEnterAnimation() {
  progressBarSlider->SetValue(initialSliderValue);
  progressBar->SetActive(true);
  SetActive(true);
  Tween::Value(this, initialSliderValue, 1, progressTime,
               [this](float value) { progressBarSlider->SetValue(value); })
      .Ease(Easing::Linear)
      .Unscaled(false)
      .OnComplete([this] { OnExitAnimation(); });
}

void UILoadingBarHandler::OnExitAnimation() {
  SetActive(false);
  progressBarSlider->SetValue(0);
  progressBar->SetActive(false);
  // Opened before the ad is requested, so a screen is already there underneath.
  OpenFirstScreen();
  if (GameConstants::GameLaunchCounterReal >= kFirstLaunchWithAds && GameConstants::MiddleOfGame == 0) {
    AdsManager::instance->ShowADInterstitialAd();
  }
}

void UILoadingBarHandler::OpenFirstScreen() const {
  // Unaccepted terms come before any requested screen, and accepting them leads to the main menu
  // whatever loadScreen says.
  if (UIPermissionHandler::termsOfService == 0) return MenuCanvas().premissonHandler->OnEnterAnimation();
  switch (GameConstants::loadScreen) {
    case EScreenType::Menu: return menuManager->ShowMainMenu();
    case EScreenType::Story: return menuManager->ShowCarousel();
    case EScreenType::Settings: Scenes::Load("Settings", LoadMode::Additive); return;
    case EScreenType::Language: Scenes::Load("Language", LoadMode::Additive); return;
    default: return;
  }
}

void UILoadingBarHandler::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Field("progressBar", progressBar);
  schema.Field("progressBarSlider", progressBarSlider);
  schema.Field("progressTime", progressTime);
  schema.Field("initialSliderValue", initialSliderValue);
}

}  // namespace nestwell
