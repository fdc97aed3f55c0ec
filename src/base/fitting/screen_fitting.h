#pragma once

#include "engine/core/component.h"

// Components that adapt a node to the screen's shape, once, when they first run.
namespace nestwell {

/// Scales a room's background, and picks between its two sets of walls, ceiling and floor. A custom scale of
/// 0 is not set; a node that is not set is skipped.
class ScreenResolutionHelper : public Component {
 public:
  float width = 0;
  float height = 0;
  bool scaleToOne = false;
  float customScaleIpad = 0;
  float customScaleIphone = 0;
  float customScaleNormalPhone = 0;
  bool considerNormalAsIphoneX = false;
  Ref<Node> bg;
  Ref<Node> before;
  Ref<Node> ipadCrappyWallCeilingFloor;
  Ref<Node> normalCrappyWallCeilingFloor;
  Ref<Node> ipadCrappyWallCeilingFloorGame;
  Ref<Node> normalCrappyWallCeilingFloorGame;

  void Describe(Schema& schema) override;

 private:
  enum class Surfaces { Ipad, Normal };

  void OnStart() override;

  void Fit(float scale, Surfaces shown);
};

/// Gives its node one of three scales; on a squarish screen it also moves it.
class ResolutionHandlerScale : public Component {
 public:
  float scaleIpad = 1;
  float scaleIphone = 1;
  float normalScale = 0.9f;
  float ipadPosY = 0;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// On an ultra-wide screen, lowers its node and pins another to a fixed height.
class IphoneXResoulutionHandler : public Component {
 public:
  Ref<Node> extraObject;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// Notes the screen's size and logs its shape.
class ScreenResolutionAdjust : public Component {
 public:
  float width = 0;
  float height = 0;

 private:
  void OnStart() override;
};

/// Records where its node would go beside a notch. By design it moves nothing: the layouts keep clear of the
/// edges.
class NotchAdjust : public Component {
 public:
  Vec2 adjustedPosNotchLeft{};
  Vec2 adjustedPosNotchRight{};

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
