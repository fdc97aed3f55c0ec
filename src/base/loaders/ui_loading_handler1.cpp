/*
 * Moves two curtains for SceneLoader, which calls Rest, Cover, OnExitAnimation and Rest again in
 * the course of a change. All positions are mirrored about the canvas centre.
 */
#include "base/loaders/ui_loading_handler1.h"

#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {

// Read from the canvas at each use, so a changed width is followed. A width of 1920 gives -960 for
// the left curtain and 960 for the right.
float UILoadingHandler1::OpenX() const { return -canvasRectTransfrom->Size().x / 2; }

Task UILoadingHandler1::Cover() {
  // Not awaited, so both curtains move together; as they take equal time, waiting for the second
  // covers both. Unscaled time keeps them moving while the game is paused.
  Tween::AnchoredMoveX(curtain1RectTransfrom, centerPositonX, tweenTime).Ease(Easing::OutSine).Unscaled();
  co_await Tween::AnchoredMoveX(curtain2RectTransfrom, -centerPositonX, tweenTime)
      .Ease(Easing::OutSine)
      .Unscaled();
}

Task UILoadingHandler1::OnExitAnimation() {
  Tween::AnchoredMoveX(curtain1RectTransfrom, OpenX(), tweenTime).Unscaled();
  co_await Tween::AnchoredMoveX(curtain2RectTransfrom, -OpenX(), tweenTime).Unscaled();
}

void UILoadingHandler1::Rest() {
  curtain1RectTransfrom->anchoredPosition = {OpenX(), someVector.y};
  curtain2RectTransfrom->anchoredPosition = {-OpenX(), someVector.y};
}

void UILoadingHandler1::Describe(Schema& schema) {
  SceneLoader::Describe(schema);
  schema.Field("curtain1RectTransfrom", curtain1RectTransfrom);
  schema.Field("curtain2RectTransfrom", curtain2RectTransfrom);
  schema.Field("someVector", someVector);
  schema.Field("tweenTime", tweenTime);
  schema.Field("centerPositonX", centerPositonX);
}

}  // namespace nestwell
