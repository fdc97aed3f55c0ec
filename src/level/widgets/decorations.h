#pragma once

#include "engine/core/component.h"
#include "gamecore/maths/ranges.h"

namespace nestwell {

class Image;

/// One in a row of the kit's lives: solid while the player has it, and fading in while it refills.
class Heart : public Component {
 public:
  /// Its place in the row, from 0.
  int number = 0;
  Ref<Image> image;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

/// Fits the board to the screen again whenever its panel is shown.
class UIGamePanelResize : public Component {
  void OnEnable() override;
};

/// Turns and scales its node by chance, once. A range whose ends are equal changes nothing.
class RandomTransform : public Component {
 public:
  FloatRange rotationZ;
  FloatRange scaleX, scaleY;
  /// Multiplies the others.
  FloatRange scale;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
};

}  // namespace nestwell
