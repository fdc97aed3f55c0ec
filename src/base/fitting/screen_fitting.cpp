/*
 * Fits nodes to the screen by comparing Screen::Ratio() with fixed limits, once, in each
 * component's OnStart. The room helper turns the ratio into a scale and a choice of surfaces, then
 * hands both to Fit, which applies them to whichever nodes are set. The two handlers below it
 * write scale or position straight to their own node, each with limits of its own, so one screen
 * can count as wide for one component and not for another.
 */
#include "base/fitting/screen_fitting.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/screen.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr float kWideRoomRatio = 2;
constexpr float kNormalRoomRatio = 1.4f;
constexpr float kWideRoomScale = 0.8f;
constexpr float kNearlyWideRoomScale = 0.82f;
constexpr float kSquarishRoomScale = 0.95f;

constexpr float kWideRatio = 1.95f;
constexpr float kSquarishRatio = 1.45f;

// GameConstants::isUltraWideDevice compares with the same 1.8 from a constant of its own, so a
// change here does not reach it.
constexpr float kUltraWideRatio = 1.8f;
constexpr Vec2 kUltraWidePosition{0, -100};
constexpr float kUltraWideExtraY = 465;

// Exactly 0 means not set, so a scale of 0 cannot be asked for.
float CustomOr(float custom, float otherwise) { return custom != 0 ? custom : otherwise; }

}  // namespace

void ScreenResolutionHelper::OnStart() {
  width = Screen::Size().x;
  height = Screen::Size().y;
  // The tests run from wide to squarish, and what is left lies from 1.4 up to, but not including,
  // 2. A ratio of exactly 2 is wide, and one of exactly 1.4 is in between.
  if (Screen::Ratio() >= kWideRoomRatio) {
    Fit(CustomOr(customScaleIphone, kWideRoomScale), Surfaces::Normal);
  } else if (Screen::Ratio() < kNormalRoomRatio) {
    // scaleToOne wins even over a custom scale.
    Fit(scaleToOne ? 1 : CustomOr(customScaleIpad, kSquarishRoomScale), Surfaces::Ipad);
  } else if (considerNormalAsIphoneX) {
    // The phone's own scale comes first, then the wide screen's, then the default. With
    // customScaleNormalPhone 0 and customScaleIphone 0.85, a ratio of 1.78 gives 0.85; with both
    // at 0 it gives 0.82.
    Fit(CustomOr(customScaleNormalPhone, CustomOr(customScaleIphone, kNearlyWideRoomScale)),
        Surfaces::Normal);
  } else {
    Fit(1, Surfaces::Ipad);
  }
}

// Sets both groups of surfaces, on or off, so the result does not depend on which of them the
// scene was saved with.
void ScreenResolutionHelper::Fit(float scale, Surfaces shown) {
  for (const auto& layer : {bg, before}) {
    if (layer) layer->scale = Vec2(scale);
  }
  for (const auto& surface : {ipadCrappyWallCeilingFloor, ipadCrappyWallCeilingFloorGame}) {
    if (surface) surface->SetActive(shown == Surfaces::Ipad);
  }
  for (const auto& surface : {normalCrappyWallCeilingFloor, normalCrappyWallCeilingFloorGame}) {
    if (surface) surface->SetActive(shown == Surfaces::Normal);
  }
}

void ScreenResolutionHelper::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("scaleToOne", scaleToOne);
  schema.Field("customScaleIpad", customScaleIpad);
  schema.Field("customScaleIphone", customScaleIphone);
  schema.Field("customScaleNormalPhone", customScaleNormalPhone);
  schema.Field("considerNormalAsIphoneX", considerNormalAsIphoneX);
  schema.Field("bg", bg);
  schema.Field("before", before);
  schema.Field("ipadCrappyWallCeilingFloor", ipadCrappyWallCeilingFloor);
  schema.Field("normalCrappyWallCeilingFloor", normalCrappyWallCeilingFloor);
  schema.Field("ipadCrappyWallCeilingFloorGame", ipadCrappyWallCeilingFloorGame);
  schema.Field("normalCrappyWallCeilingFloorGame", normalCrappyWallCeilingFloorGame);
}

void ResolutionHandlerScale::OnStart() {
  // Exactly 1.45 still counts as squarish, and exactly 1.95 already takes scaleIphone.
  if (Screen::Ratio() > kSquarishRatio) {
    GetNode().scale = Vec2(Screen::Ratio() < kWideRatio ? normalScale : scaleIphone);
  } else {
    GetNode().scale = Vec2(scaleIpad);
    // Replaces the whole position, so any x the node was laid out with becomes 0. The other branch
    // leaves the position alone.
    GetNode().anchoredPosition = {0, ipadPosY};
  }
}

void ResolutionHandlerScale::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("scaleIpad", scaleIpad);
  schema.Field("scaleIphone", scaleIphone);
  schema.Field("normalScale", normalScale);
  schema.Field("ipadPosY", ipadPosY);
}

void IphoneXResoulutionHandler::OnStart() {
  if (Screen::Ratio() <= kUltraWideRatio) return;
  GetNode().anchoredPosition = kUltraWidePosition;
  // Only the height is replaced; the other node keeps its x.
  if (extraObject) extraObject->anchoredPosition.y = kUltraWideExtraY;
}

void IphoneXResoulutionHandler::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("extraObject", extraObject);
}

void ScreenResolutionAdjust::OnStart() {
  width = Screen::Size().x;
  height = Screen::Size().y;
  Log::Info("aspect ration : {}", Screen::Ratio());
}

void NotchAdjust::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("adjustedPosNotchLeft", adjustedPosNotchLeft);
  schema.Field("adjustedPosNotchRight", adjustedPosNotchRight);
}

}  // namespace nestwell
