/*
 * Fills a bar in two parts around SceneLoader's scene load: to 0.3 before it and to the end after
 * it.
 */
#include "base/loaders/ui_loading_handler2.h"

#include "engine/animation/tween.h"
#include "engine/core/schema.h"
#include "engine/ui/slider.h"

namespace nestwell {
namespace {

constexpr float kRestingValue = 0.3f;
constexpr float kLastFillDelay = 0.3f;

// Starts from the bar's value at the time of the call, so the last fill carries on where the first
// one stopped. It ignores the time scale, so a paused game does not hold up the change.
Tween Fill(Ref<Slider> bar, float to, float seconds) {
  return Tween::Value(bar, bar->Value(), to, seconds, [bar](float value) { bar->SetValue(value); })
      .Unscaled();
}

}  // namespace

Task UILoadingHandler2::Cover() { co_await Fill(loadingSlider, kRestingValue, tweenTime1); }

Task UILoadingHandler2::OnExitAnimation() {
  // With the default time, the bar is full 0.7 seconds after the call: 0.3 of delay and 0.4 of
  // filling.
  co_await Fill(loadingSlider, 1, tweenTime2).Delay(kLastFillDelay);
}

void UILoadingHandler2::Rest() { loadingSlider->SetValue(0); }

void UILoadingHandler2::Describe(Schema& schema) {
  SceneLoader::Describe(schema);
  schema.Field("loadingSlider", loadingSlider);
  schema.Field("tweenTime1", tweenTime1);
  schema.Field("tweenTime2", tweenTime2);
}

}  // namespace nestwell
